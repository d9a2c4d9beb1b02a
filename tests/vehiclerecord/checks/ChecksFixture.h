// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "tests/app/AppDbFixture.h"

namespace qeb::test {

/// A fresh demo database on cnnMain. The rows of these tests belong to the series DP20 and
/// the cashiers P20...
class ChecksFixture : public AppDbFixture
{
};

} // namespace qeb::test
