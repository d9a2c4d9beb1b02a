// SPDX-License-Identifier: LicenseRef-QEB
