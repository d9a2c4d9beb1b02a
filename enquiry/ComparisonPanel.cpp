// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/ComparisonPanel.h"

#include "app/ValueText.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"

#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <utility>

namespace qeb::enquiry {

namespace {

struct RowDefinition
{
    const char *caption;
    const char *box;    ///< the Owner box; its Owner Admin partner adds "1"
    const char *column; ///< the column of a row loaded into it
    int line;           ///< LineN: the order of comparison
    bool date = false;
};

const RowDefinition kDefinitions[ComparisonPanel::kRows] = {
    {"REGN_DT :", "mskRegnDt", "regn_dt", 1, true},
    {"O_NAME :", "txtOnme", "o_name", 2},
    {"F_NAME :", "txtFnme", "f_name", 3},
    {"ADD1 :", "txtAdd1", "add1", 4},
    {"ADD2 :", "txtAdd2", "add2", 5},
    {"CITY :", "txtCty", "city", 6},
    {"PINCODE :", "txtPin", "pincode", 7},
    {"VH_CLASS :", "txtVhCls", "cl_desc", 8},
    {"MAKER :", "txtMaker", "maker", 9},
    {"MAKER MODEL :", "txtMakrMod", "maker_model", 10},
    {"SEAT_CAP :", "txtStCp", "seat_cap", 11},
    {"UNLD_WT :", "txtUnldWt", "unld_wt", 12},
    {"LD_WT :", "txtLdWt", "ld_wt", 13},
    {"FUEL :", "txtFuel", "fuel", 14},
    {"CHASI_NO :", "txtChsiNo", "chasi_no", 15},
    {"ENG_NO :", "txtEngNo", "eng_no", 16},
    {"HYPO_CD :", "txtHypCd", "hypo_cd", 17},
    {"TAX_OPT :", "txtTaxOpt", "tax_opt", 18},
    {"CUBIC_CAP :", "txtCubCap", "cubic_cap", 19},
    {"HP :", "txtHP", "hp", 25},
    {"AC_FITTED :", "txtAcFit", "ac_fitted", 20},
    {"AUDIO_FITTED :", "txtAudFit", "audio_fitted", 21},
    {"VIDEO_FITTED :", "txtVidFit", "video_fitted", 22},
    {"DEAL_CD :", "txtDealCd", "comments", 23},
    {"Operation_Dt. :", "mskOpDt", "op_dt", 24, true},
};

constexpr int kChassisRow = 14;
constexpr int kDealRow = 23;
constexpr int kOpDateRow = 24;
constexpr int kRowHeight = 21;

const QColor kMarkColour(0xFF, 0x00, 0x00);
const QColor kLineColour(0xFF, 0x80, 0x80);
const QColor kRegnNoColour(0x80, 0xFF, 0xFF);

/**
 * The gap between the two frames. Each connector line stands at the height of its row's boxes
 * whether it is shown or not: in a layout the hidden lines would take no room and the shown
 * ones would pack upwards, away from their rows.
 */
class ConnectorGap : public QWidget
{
public:
    /// The lines follow the boxes of @p frame, the frame beside the gap.
    ConnectorGap(QWidget *frame, QWidget *parent)
        : QWidget(parent)
    {
        // The panel's layout sizes the frame and the gap in no fixed order, so the lines are
        // placed again whenever either changes; the frame's own layout has placed its boxes by
        // the time the frame hears of its new size.
        ui::onGeometryChange(frame, this, [this] { place(); });
    }

    /// @p line stands level with @p box, a box of the frame.
    void add(QFrame *line, const QWidget *box) { m_lines.append({line, box}); }

protected:
    void moveEvent(QMoveEvent *event) override
    {
        QWidget::moveEvent(event);
        place();
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        place();
    }
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        place();
    }

private:
    void place()
    {
        for (const auto &[line, box] : std::as_const(m_lines)) {
            const int centre =
                box->mapTo(parentWidget(), QPoint(0, box->height() / 2)).y() - y();
            line->setGeometry(0, centre - line->height() / 2, width(), line->height());
        }
    }

    QList<std::pair<QFrame *, const QWidget *>> m_lines;
};

// A value as the boxes show it: text as stored, numbers plain, dates by dateText().
QString loadedText(const QVariant &value, bool withTime)
{
    const int type = value.metaType().id();
    if (type == QMetaType::QDateTime || type == QMetaType::QDate)
        return ComparisonPanel::dateText(value, withTime);
    if (type == QMetaType::Double || type == QMetaType::Float)
        return app::plainNumber(value.toDouble());
    return value.toString();
}

} // namespace

ComparisonPanel::ComparisonPanel(Config config, QWidget *parent)
    : QWidget(parent)
    , m_config(config)
    , m_pairs(kRows)
{
    setObjectName(QStringLiteral("ComparisonPanel"));
    auto makeSide = [this](const QString &title, const QString &name, bool admin) {
        auto *frame = ui::named(new QGroupBox(title, this), name);
        frame->setStyleSheet(QStringLiteral("QGroupBox { color: #FFFF00; }"));
        auto *grid = new QGridLayout(frame);
        grid->setVerticalSpacing(2);
        for (int row = 0; row < kRows; ++row) {
            const RowDefinition &definition = kDefinitions[row];
            QString boxName = QString::fromLatin1(definition.box);
            if (row == kOpDateRow && m_config == Config::PlainOpDates)
                boxName = QStringLiteral("txtOp_dt");
            if (admin)
                boxName += QLatin1Char('1');
            QLineEdit *box = ui::named(
                definition.date && !boxName.startsWith(QLatin1String("txtOp_dt"))
                    ? new ui::MaskedDateBox(frame)
                    : new QLineEdit(frame),
                boxName);
            box->setFixedHeight(kRowHeight);
            auto *label = new QLabel(QString::fromLatin1(definition.caption), frame);
            label->setFixedHeight(kRowHeight);
            grid->addWidget(label, row, 0);
            grid->addWidget(box, row, 1);
            if (admin)
                m_pairs[row].admin = box;
            else
                m_pairs[row].owner = box;
            if (!admin && row == kDealRow && m_config == Config::OwnerOnly) {
                label->hide();
                box->hide();
            }
        }
        if (admin) {
            m_remark = ui::named(new QLineEdit(frame), QStringLiteral("txtRemark"));
            m_remark->setFixedHeight(kRowHeight);
            grid->addWidget(new QLabel(QStringLiteral("REMARK :"), frame), kRows, 0);
            grid->addWidget(m_remark, kRows, 1);
        } else {
            grid->setRowMinimumHeight(kRows, kRowHeight);
        }
        // Rows keep their pitch at the top of a taller frame, so the two sides stay level.
        grid->setRowStretch(kRows + 1, 1);
        return frame;
    };
    m_ownerFrame = makeSide(QStringLiteral("Owner "), QStringLiteral("FrameOwner"), false);
    m_adminFrame = makeSide(QStringLiteral("Owner Admin"), QStringLiteral("FrameOwnerAdmin"), true);

    // The connector lines, one at the height of each row, in the gap between the frames.
    auto *gap = new ConnectorGap(m_ownerFrame, this);
    gap->setFixedWidth(40);
    for (int row = 0; row < kRows; ++row) {
        auto *line = ui::named(new QFrame(gap),
                               QStringLiteral("Line%1").arg(kDefinitions[row].line));
        line->setFrameShape(QFrame::HLine);
        line->setLineWidth(2);
        QPalette palette = line->palette();
        palette.setColor(QPalette::WindowText, kLineColour);
        line->setPalette(palette);
        line->setFixedHeight(kRowHeight);
        line->hide();
        gap->add(line, m_pairs[row].owner);
        m_pairs[row].line = line;
    }

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_ownerFrame, 1);
    layout->addWidget(gap);
    layout->addWidget(m_adminFrame, 1);
    if (m_config == Config::OwnerOnly) {
        gap->hide();
        m_adminFrame->hide();
    }
    // Design state: every box in the window-text colour.
    for (const Pair &pair : std::as_const(m_pairs)) {
        paint(pair.owner, palette().color(QPalette::Text));
        paint(pair.admin, palette().color(QPalette::Text));
    }
}

QString ComparisonPanel::caption(int row)
{
    return QString::fromLatin1(kDefinitions[row].caption);
}

QString ComparisonPanel::dateText(const QVariant &value, bool withTime)
{
    QString text = app::valueText(value, withTime ? app::TimeOfDay::ShownWhenSet
                                                  : app::TimeOfDay::Dropped);
    return text.replace(QLatin1Char('.'), QLatin1Char('/'));
}

bool ComparisonPanel::isOpDate(int row) const
{
    return row == kOpDateRow;
}

bool ComparisonPanel::compared(int row) const
{
    if (m_config == Config::OwnerOnly)
        return false;
    return !(m_config == Config::PlainOpDates && isOpDate(row));
}

QLineEdit *ComparisonPanel::box(Side side, int row) const
{
    return side == Side::Owner ? m_pairs[row].owner : m_pairs[row].admin;
}

QFrame *ComparisonPanel::line(int row) const
{
    return m_pairs[row].line;
}

bool ComparisonPanel::isMarked(int row) const
{
    return m_pairs[row].marked;
}

QString ComparisonPanel::boxText(const QLineEdit *box) const
{
    // A masked box reads with its literals and prompts, as it shows.
    return box->inputMask().isEmpty() ? box->text() : box->displayText();
}

void ComparisonPanel::setBoxText(QLineEdit *box, const QString &text) const
{
    if (box->inputMask().isEmpty())
        box->setText(text);
    else
        box->setText(text.left(10)); // the date; a time of day does not fit the mask
}

void ComparisonPanel::paint(QLineEdit *box, const QColor &colour) const
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, colour);
    box->setPalette(palette);
}

void ComparisonPanel::initial()
{
    if (m_regnNoBox) {
        QWidget *painted = m_regnNoBox;
        if (auto *combo = qobject_cast<QComboBox *>(m_regnNoBox->parentWidget()))
            painted = combo;
        for (QWidget *widget : {painted, static_cast<QWidget *>(m_regnNoBox)}) {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::Base, kRegnNoColour);
            widget->setPalette(palette);
        }
        if (m_regnNoBox->hasFocus())
            m_regnNoBox->selectAll();
    }
    for (int row = 0; row < kRows; ++row) {
        Pair &pair = m_pairs[row];
        pair.line->hide();
        pair.marked = false;
        if (m_config == Config::PlainOpDates && isOpDate(row))
            continue;
        const QColor reset = isOpDate(row) ? palette().color(QPalette::Text)
                                           : palette().color(QPalette::ButtonText);
        paint(pair.owner, reset);
        paint(pair.admin, reset);
    }
}

void ComparisonPanel::clear()
{
    for (const Pair &pair : std::as_const(m_pairs)) {
        pair.owner->clear();
        pair.admin->clear();
    }
    m_remark->clear();
}

void ComparisonPanel::txtMatch()
{
    for (int row = 0; row < kRows; ++row) {
        if (!compared(row))
            continue;
        Pair &pair = m_pairs[row];
        QString left = boxText(pair.owner);
        QString right = boxText(pair.admin);
        if (row == kChassisRow) {
            left = left.trimmed();
            right = right.trimmed();
        }
        if (left == right)
            continue;
        paint(pair.owner, kMarkColour);
        paint(pair.admin, kMarkColour);
        pair.line->show();
        pair.marked = true;
    }
}

void ComparisonPanel::load(Side side, const db::Recordset &row)
{
    for (int i = 0; i < kRows; ++i) {
        const QString column = QString::fromLatin1(kDefinitions[i].column);
        if (!row.hasField(column))
            continue;
        // A column the version does not hold empties its box: a box never shows what another
        // version held.
        const QVariant value = row.value(column);
        QLineEdit *target = box(side, i);
        setBoxText(target, value.isNull() ? QString()
                                          : loadedText(value, target->inputMask().isEmpty()));
    }
    if (side == Side::Admin && row.hasField(QStringLiteral("reason")))
        m_remark->setText(row.value(QStringLiteral("reason")).toString());
}

void ComparisonPanel::showNewest(const db::Recordset &owner, db::Recordset &history,
                                 const Notice &noOwner, const Notice &noHistory)
{
    if (owner.isEmpty())
        ui::Messages::information(noOwner.text, noOwner.title);
    else
        load(Side::Owner, owner);
    if (history.isEmpty()) {
        ui::Messages::information(noHistory.text, noHistory.title);
    } else {
        history.moveLast();
        load(Side::Admin, history);
    }
    txtMatch();
}

void ComparisonPanel::shift()
{
    for (const Pair &pair : std::as_const(m_pairs))
        setBoxText(pair.owner, boxText(pair.admin));
}

} // namespace qeb::enquiry
