// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"
#include "postal/lists/AddressListReport.h"
#include "postal/lists/PostalAddressListGateway.h"

#include <QString>

#include <vector>

namespace qeb::postal {

/// One window of the date-wise postal address lists.
struct AddressListSpec
{
    const char *name;
    PostalAddressListGateway::List list;
    QString caption;
    QString frameCaption;
    AddressListReport::Captions captions;
    /// The permit list's manner: its own boxes, buttons and messages, no check on leaving a
    /// date box and no key handling of its own.
    bool permitStyle = false;
};

/// The five lists, in menu order.
const std::vector<AddressListSpec> &addressLists();

/// The declaration of the list window of @p spec; the family registers one per spec.
app::ReportDeclaration addressListDeclaration(const AddressListSpec &spec);

} // namespace qeb::postal
