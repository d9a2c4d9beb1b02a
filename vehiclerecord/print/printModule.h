// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

class QWidget;

namespace qeb::vehiclerecord {

/// How a call of printVehicleDocument() ended.
enum class VehicleDocumentResult {
    Shown,          ///< a printout was previewed (and the preview closed)
    NoSuchNumber,   ///< "There Is No Such Registration Number" was shown
    TaxCardRefused, ///< "Tax Card is only for Transport Vehicle." was shown
    NotPrinted,     ///< the record was gathered; the print type prints nothing
    Failed          ///< an error was shown; nothing printed
};

/**
 * @brief Prints a document of one registered vehicle: "Particular" the particulars sheet,
 * "RC" and "Duplicate RC" the registration certificate (with @p purpose, when given, as its
 * purpose line), "Form-24" the register of motor vehicles, each as a maximised modal preview
 * from which the operator prints. "Tax Card", and any other type (compared exactly), gathers the
 * record and prints nothing.
 *
 * Refusals are shown with the information icon, errors with the exclamation icon, under the
 * application title; the caller puts the focus back on its series box after NoSuchNumber.
 */
VehicleDocumentResult printVehicleDocument(const QString &regNo, const QString &printType,
                                           const QString &purpose, QWidget *parent = nullptr);

} // namespace qeb::vehiclerecord
