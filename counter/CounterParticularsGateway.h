// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::counter {

/// The statements of the vehicle particulars correction: the code lists, the
/// vehicle as shown and the corrected rows of owner, fitness_fee and
/// fitness_info written together.
class CounterParticularsGateway
{
public:
    /// A registered vehicle as the window shows it.
    struct Vehicle
    {
        QString chassis;   ///< as stored; empty when blank
        QString engine;
        QString category;  ///< empty when blank
        bool ac = false;   ///< "Y" once trimmed
        bool audio = false;
        bool video = false;
        QString classItem; ///< the class list's item, empty without a class row
        QString bodyItem;  ///< the body-type list's item, empty without a body-type row
        QString fitnessChassis; ///< of the first fitness fee row, trimmed; empty without one
        QString fitnessEngine;
    };

    /// The values a save writes.
    struct Correction
    {
        QString regnKey;
        QString chassis;  ///< trimmed
        QString engine;   ///< trimmed
        QString bodyType; ///< the body type's code
        int classCode = 0;
        QString category; ///< trimmed; may be empty
        bool ac = false;
        bool audio = false;
        bool video = false;
    };

    explicit CounterParticularsGateway(db::Connection &cnn) : m_cnn(cnn) {}

    /// The items of the three lists, one per code-table row in the order read.
    QStringList bodyTypeItems();
    QStringList categoryItems();
    QStringList classItems();
    /// Every row of the category map: vh_class, the class code as a number, and vh_catg.
    db::Recordset categoryMap();

    /// The vehicle of @p regnKey (compared after trimming), nullopt without one.
    std::optional<Vehicle> find(const QString &regnKey);

    /**
     * @brief Whether the chassis and engine numbers of a shown vehicle may be changed.
     * @p registration is the registration number without blanks; every text is compared
     * trimmed. True when chassis and engine are equal, either is the registration number,
     * or they differ from the first fitness fee row's.
     */
    static bool numbersEditable(const QString &chassis, const QString &engine,
                                const QString &registration, const QString &fitnessChassis,
                                const QString &fitnessEngine);

    /// "code : description", the way the lists show a code-table row.
    static QString itemText(const QString &code, const QString &description);

    enum class Outcome {
        Saved,
        NoVehicle, ///< the owner row is gone: nothing is written
    };

    /**
     * @brief Writes @p correction to the vehicle's owner row and to its first fitness_fee and
     * fitness_info rows in one transaction; a fitness table without a row is passed over, a
     * vehicle without its owner row is refused with nothing written. Throws DbError (nothing
     * written) when a statement fails.
     */
    Outcome save(const Correction &correction);

    /// The refusal's text; empty for Saved.
    static QString message(Outcome outcome);

private:
    QStringList items(const QString &sql, const QString &codeField, const QString &textField);

    db::Connection &m_cnn;
};

} // namespace qeb::counter
