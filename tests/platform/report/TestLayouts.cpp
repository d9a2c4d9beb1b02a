// SPDX-License-Identifier: LicenseRef-QEB
// A library that holds nothing but a layout resource, as an area would.
namespace qeb::report::test {
int testLayoutsLinked()
{
    return 1;
}
} // namespace qeb::report::test
