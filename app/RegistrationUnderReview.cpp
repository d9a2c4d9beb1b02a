// SPDX-License-Identifier: LicenseRef-QEB
#include "app/RegistrationUnderReview.h"

namespace qeb::app {

namespace {

QString &registrationUnderReviewValue()
{
    // Built on the first call and kept until the program ends; the returned reference lets
    // publishing and reading share this one string.
    static QString value;
    return value;
}

} // namespace

void publishRegistrationUnderReview(const QString &regnNo)
{
    registrationUnderReviewValue() = regnNo;
}

QString registrationUnderReview()
{
    return registrationUnderReviewValue();
}

} // namespace qeb::app
