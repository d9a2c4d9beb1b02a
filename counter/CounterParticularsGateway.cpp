// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/CounterParticularsGateway.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::counter {

namespace {

// Supplies the code lists for correcting a vehicle's particulars, reads the vehicle and writes the
// corrected values back. find() collects the owner row, its class and body-type items and the
// numbers of a fitness fee row; numbersEditable() compares those numbers to decide whether chassis
// and engine may change. save() then updates three tables in one transaction but does not call
// numbersEditable(), so that decision stays with the caller. Fittings are stored as Y or N and
// converted by the small helpers here.
QString flag(bool on)
{
    return on ? QStringLiteral("Y") : QStringLiteral("N");
}

// The comparison is case-sensitive: "y", blanks or other text read as not fitted.
bool isYes(const db::Recordset &rs, const QString &field)
{
    return rs.text(field).trimmed() == QLatin1String("Y");
}

/// The stored text when it is not blank, else empty.
QString unlessBlank(const db::Recordset &rs, const QString &field)
{
    const QString text = rs.text(field);
    return text.trimmed().isEmpty() ? QString() : text;
}

} // namespace

QString CounterParticularsGateway::itemText(const QString &code, const QString &description)
{
    // Code 12 with description BUS gives "12 : BUS". find() builds its items the same way, so they
    // equal the list entries for the same code and description.
    return code + QStringLiteral(" :") + QLatin1Char(' ') + description;
}

QStringList CounterParticularsGateway::items(const QString &sql, const QString &codeField,
                                             const QString &textField)
{
    db::Recordset rs = m_cnn.query(sql);
    QStringList list;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // An empty textField means the list has no description column, and the bare code becomes
        // the item.
        list << (textField.isEmpty() ? rs.text(codeField)
                                     : itemText(rs.text(codeField), rs.text(textField)));
    }
    return list;
}

QStringList CounterParticularsGateway::bodyTypeItems()
{
    return items(QStringLiteral("SELECT code, bdesc FROM bd_type"), QStringLiteral("code"),
                 QStringLiteral("bdesc"));
}

QStringList CounterParticularsGateway::categoryItems()
{
    // There is no DISTINCT, so a category held by several rows of the map is listed several times.
    return items(QStringLiteral("SELECT vh_catg FROM vehmap_tab"), QStringLiteral("vh_catg"), {});
}

QStringList CounterParticularsGateway::classItems()
{
    return items(QStringLiteral("SELECT class_cd, cl_desc FROM vhclass_cd"),
                 QStringLiteral("class_cd"), QStringLiteral("cl_desc"));
}

db::Recordset CounterParticularsGateway::categoryMap()
{
    return m_cnn.query(QStringLiteral("SELECT vh_class, vh_catg FROM vehmap_tab"));
}

std::optional<CounterParticularsGateway::Vehicle>
CounterParticularsGateway::find(const QString &regnKey)
{
    const db::Recordset owner = m_cnn.query(
        QStringLiteral("SELECT chasi_no, eng_no, vch_catg, ac_fitted, audio_fitted, video_fitted,"
                       " vh_class, body_tp FROM owner WHERE regn_no = ?"),
        {regnKey.trimmed()});
    if (owner.isEmpty())
        return std::nullopt;
    Vehicle v;
    v.chassis = unlessBlank(owner, QStringLiteral("chasi_no"));
    v.engine = unlessBlank(owner, QStringLiteral("eng_no"));
    v.category = unlessBlank(owner, QStringLiteral("vch_catg"));
    v.ac = isYes(owner, QStringLiteral("ac_fitted"));
    v.audio = isYes(owner, QStringLiteral("audio_fitted"));
    v.video = isYes(owner, QStringLiteral("video_fitted"));

    const QString vhClass = owner.text(QStringLiteral("vh_class")).trimmed();
    // A blank class skips the query, and a code without a row in the table leaves classItem empty;
    // neither makes find() fail. The body type below follows the same rule.
    if (!vhClass.isEmpty()) {
        const db::Recordset cls = m_cnn.query(
            QStringLiteral("SELECT class_cd, cl_desc FROM vhclass_cd WHERE class_cd = ? LIMIT 1"),
            {vhClass});
        if (!cls.isEmpty())
            v.classItem = itemText(cls.text(QStringLiteral("class_cd")),
                                   cls.text(QStringLiteral("cl_desc")));
    }
    const QString bodyType = owner.text(QStringLiteral("body_tp")).trimmed();
    if (!bodyType.isEmpty()) {
        const db::Recordset body = m_cnn.query(
            QStringLiteral("SELECT code, bdesc FROM bd_type WHERE code = ? LIMIT 1"), {bodyType});
        if (!body.isEmpty())
            v.bodyItem = itemText(body.text(QStringLiteral("code")),
                                  body.text(QStringLiteral("bdesc")));
    }
    const db::Recordset fee = m_cnn.query(
        QStringLiteral("SELECT chasi_no, eng_no FROM fitness_fee WHERE f_reg_no = ? LIMIT 1"),
        {regnKey.trimmed()});
    // Without a fee row both fitness numbers stay empty, and numbersEditable() then returns true
    // for a vehicle that has a chassis or engine number.
    if (!fee.isEmpty()) {
        v.fitnessChassis = fee.text(QStringLiteral("chasi_no")).trimmed();
        v.fitnessEngine = fee.text(QStringLiteral("eng_no")).trimmed();
    }
    return v;
}

bool CounterParticularsGateway::numbersEditable(const QString &chassis, const QString &engine,
                                                const QString &registration,
                                                const QString &fitnessChassis,
                                                const QString &fitnessEngine)
{
    const QString c = chassis.trimmed();
    const QString e = engine.trimmed();
    const QString r = registration.trimmed();
    // One match among the first three tests or one difference in the last two is enough. Chassis
    // C1, engine E1 and registration R1 with fitness numbers C1 and E1 give false; a fitness
    // engine E2 gives true. Two blank numbers are equal and also give true.
    return c == e || c == r || e == r || e != fitnessEngine.trimmed()
           || c != fitnessChassis.trimmed();
}

QString CounterParticularsGateway::message(Outcome outcome)
{
    switch (outcome) {
    case Outcome::NoVehicle:
        return QStringLiteral("There Is No Such Registration No. Please Check It !!!");
    case Outcome::Saved:
        break;
    }
    return {};
}

CounterParticularsGateway::Outcome CounterParticularsGateway::save(const Correction &c)
{
    const QString key = c.regnKey.trimmed();
    // The class code is bound as text in the three updates; a classCode left at 0 would be written
    // as "0".
    const QString vhClass = QString::number(c.classCode);
    db::Transaction tx(m_cnn);
    // A vehicle removed since it was shown is not corrected, not even its fitness rows.
    const int owners = m_cnn.exec(QStringLiteral("UPDATE owner SET chasi_no = ?, eng_no = ?, body_tp = ?,"
                              " vh_class = ?, vch_catg = ?, ac_fitted = ?, audio_fitted = ?,"
                              " video_fitted = ? WHERE regn_no = ?"),
               {c.chassis, c.engine, c.bodyType, vhClass, c.category, flag(c.ac), flag(c.audio),
                flag(c.video), key});
    // The owner row is updated first so that this test comes before the fitness tables are
    // touched. Returning here leaves the transaction without a commit.
    if (owners == 0)
        return Outcome::NoVehicle;
    // Only the first row of each fitness table is the vehicle's current one.
    m_cnn.exec(QStringLiteral("UPDATE fitness_fee SET chasi_no = ?, eng_no = ?, vh_class = ?,"
                              " catg = ? WHERE ctid = (SELECT ctid FROM fitness_fee"
                              " WHERE f_reg_no = ? LIMIT 1 FOR UPDATE)"),
               {c.chassis, c.engine, vhClass, c.category, key});
    // The column order differs from the owner update: vh_class comes before body_tp here and after
    // it there. Values are bound by position, so each list must follow its own statement. The
    // category is not written to this table.
    m_cnn.exec(QStringLiteral("UPDATE fitness_info SET f_chasi_no = ?, eng_no = ?, vh_class = ?,"
                              " body_tp = ?, ac_fitted = ?, audio_fitted = ?, video_fitted = ?"
                              " WHERE ctid = (SELECT ctid FROM fitness_info WHERE f_reg_no = ?"
                              " LIMIT 1 FOR UPDATE)"),
               {c.chassis, c.engine, vhClass, c.bodyType, flag(c.ac), flag(c.audio),
                flag(c.video), key});
    // The row counts of the fitness updates are not looked at, so a vehicle without fitness rows
    // is still committed and reported as Saved.
    tx.commit();
    return Outcome::Saved;
}

} // namespace qeb::counter
