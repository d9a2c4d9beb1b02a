// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/common/Outcome.h"

#include <QString>

#include <gtest/gtest.h>

#include <ostream>

namespace qeb::vehiclerecord {

// Gives GoogleTest readable text for Refusal and Outcome, and checks an Outcome with predicates
// whose failure messages use that text. The PrintTo() overloads sit in the namespace of the types
// because GoogleTest finds them by argument-dependent lookup; elsewhere PrintToString() would miss
// them. Each predicate compares only the fields it is about but prints the whole outcome when it
// fails.
inline void PrintTo(Refusal refusal, std::ostream *os)
{
    *os << "Refusal " << int(refusal);
    // A refusal without a message shows its number alone, with no empty brackets.
    if (!message(refusal).isEmpty())
        *os << " (" << message(refusal).toStdString() << ")";
}

inline void PrintTo(const Outcome &outcome, std::ostream *os)
{
    PrintTo(outcome.refusal, os);
    *os << ", value \"" << outcome.value.toStdString() << "\", detail \"" << outcome.detail.toStdString() << '"';
}

} // namespace qeb::vehiclerecord

namespace qeb::test {

/// The outcome is done and hands back @p value.
inline ::testing::AssertionResult doneWith(const vehiclerecord::Outcome &outcome, const QString &value = {})
{
    // With the default value the outcome must hand back no text, as a null and an empty QString
    // compare equal. The detail is not compared.
    if (outcome.done() && outcome.value == value)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected done with \"" << value.toStdString() << "\", got "
                                         << ::testing::PrintToString(outcome);
}

/// The outcome is refused (or failed) as @p refusal, telling @p detail.
inline ::testing::AssertionResult refusedAs(const vehiclerecord::Outcome &outcome, vehiclerecord::Refusal refusal,
                                            const QString &detail)
{
    // The detail must match in full; failedWith() is the one that accepts a part of it.
    if (outcome.refusal == refusal && outcome.detail == detail)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << ::testing::PrintToString(refusal) << " \""
                                         << detail.toStdString() << "\", got " << ::testing::PrintToString(outcome);
}

/// The outcome failed, its detail holding @p words.
inline ::testing::AssertionResult failedWith(const vehiclerecord::Outcome &outcome, const QString &words)
{
    // The search is case-sensitive, and empty words match any detail, leaving only the Failed
    // check.
    if (outcome.refusal == vehiclerecord::Refusal::Failed && outcome.detail.contains(words))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected a failure telling \"" << words.toStdString() << "\", got "
                                         << ::testing::PrintToString(outcome);
}

} // namespace qeb::test
