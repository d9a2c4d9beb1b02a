// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

class QFrame;
class QGroupBox;
class QLineEdit;

namespace qeb::db {
class Recordset;
}

namespace qeb::enquiry {

/**
 * @brief Two versions of a vehicle's registration data side by side, every differing pair of
 * boxes marked red with its connector line.
 *
 * The Owner side (frame "Owner ") and the Owner Admin side (frame "Owner Admin") each have 25
 * boxes; the Owner Admin side also has the REMARK box, which is never compared. Marks
 * accumulate until initial() removes them. Nothing typed into a box is saved, but it is
 * compared and shifted like loaded text.
 */
class ComparisonPanel : public QWidget
{
    Q_OBJECT

public:
    enum class Config {
        Full,        ///< both sides, masked operation-date boxes, all 25 pairs compared
        OwnerOnly,   ///< the Owner side alone, without its DEAL_CD row; nothing compared
        PlainOpDates ///< plain operation-date boxes txtOp_dt/txtOp_dt1, never compared
    };
    enum class Side { Owner, Admin };
    static constexpr int kRows = 25;

    explicit ComparisonPanel(Config config, QWidget *parent = nullptr);

    /// The registration-number box that initial() paints light cyan and selects.
    void setRegnNoBox(QLineEdit *box) { m_regnNoBox = box; }

    /// Removes every mark: lines hidden, text colours reset; the number box light cyan.
    void initial();
    /// Empties every box of both sides and the REMARK box (date boxes show their mask).
    void clear();
    /// Marks each pair that differs; never removes a mark.
    void txtMatch();
    /**
     * @brief Loads the current row of @p row into @p side: a NULL column empties its box;
     * dates as dd/MM/yyyy (the plain operation-date boxes with their time of day);
     * cl_desc into VH_CLASS, comments into DEAL_CD, reason into REMARK.
     */
    void load(Side side, const db::Recordset &row);
    /// Each Owner-side box takes the text of its Owner Admin partner; REMARK stays.
    void shift();

    /// A message of information: its text and title.
    struct Notice
    {
        QString text;
        QString title;
    };
    /**
     * @brief The search of the comparison windows: @p owner's row on the Owner side and the
     * newest row of @p history (left standing on it) on the Owner Admin side, each missing one
     * told by its notice, then compared.
     */
    void showNewest(const db::Recordset &owner, db::Recordset &history, const Notice &noOwner,
                    const Notice &noHistory);

    /// The box of screen row @p row (0 to 24) on @p side.
    QLineEdit *box(Side side, int row) const;
    QLineEdit *remark() const { return m_remark; }
    /// The connector line of screen row @p row, level with the row's boxes.
    QFrame *line(int row) const;
    /// Whether the pair of screen row @p row is marked.
    bool isMarked(int row) const;
    /// The caption of screen row @p row ("O_NAME :").
    static QString caption(int row);

    /// A date value as the comparison boxes show it: dd/MM/yyyy, and with @p withTime its
    /// time of day after a blank unless it is midnight.
    static QString dateText(const QVariant &value, bool withTime);

private:
    struct Pair
    {
        QLineEdit *owner = nullptr;
        QLineEdit *admin = nullptr;
        QFrame *line = nullptr;
        bool marked = false;
    };

    bool compared(int row) const;
    bool isOpDate(int row) const;
    QString boxText(const QLineEdit *box) const;
    void setBoxText(QLineEdit *box, const QString &text) const;
    void paint(QLineEdit *box, const QColor &colour) const;

    Config m_config;
    QVector<Pair> m_pairs;
    QLineEdit *m_remark = nullptr;
    QLineEdit *m_regnNoBox = nullptr;
    QGroupBox *m_ownerFrame = nullptr;
    QGroupBox *m_adminFrame = nullptr;
};

} // namespace qeb::enquiry
