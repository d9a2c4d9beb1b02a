// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

// The shell tests print texts in failures as every test program does.
#include "tests/support/QStringPrinter.h"
