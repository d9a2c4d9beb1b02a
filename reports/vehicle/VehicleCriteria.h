// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>

namespace qeb::vehicle {

/// The registration status of the total-vehicle window.
enum class RegnStatus { All, ApprovedOnly, NotApproved, Others };

/// The attribute the vehicles are counted by, in the order the summary tries them.
enum class Grouping {
    None,
    Manufacturer,
    VehicleClass,
    Model,
    Fuel,
    Ownership,
    Insurance,
    BodyType,
    RegnType,
    TaxMode,
    Dealer,
    Norms,
};

/// Only the vehicles with this fitted (class and manufacturer groupings).
enum class Fitment { None, Ac, Audio, Video };

/// The first letter of pvt_com: transport, non-transport, or any.
enum class Category { All, Transport, NonTransport };

/// What the total-vehicle window's controls hold when an operation starts.
struct VehicleCriteria
{
    QDate from; ///< null: no period
    QDate to;   ///< the period's last day (the server's today when the end box is empty)
    RegnStatus status = RegnStatus::All;
    Grouping grouping = Grouping::None;
    Fitment fitment = Fitment::None;
    Category category = Category::All;
    bool priceRange = false;
    double priceFrom = 0; ///< as typed: a sale amount has paisa
    double priceTo = 0;

    bool hasPeriod() const { return from.isValid(); }
    /// Whether the fitment narrows the grouping (only the class and manufacturer groupings).
    bool usesFitment() const
    {
        return (grouping == Grouping::VehicleClass || grouping == Grouping::Manufacturer)
               && fitment != Fitment::None;
    }
};

} // namespace qeb::vehicle
