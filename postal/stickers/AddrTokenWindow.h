// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/MessageSink.h"
#include "postal/log/StickerRun.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class QCloseEvent;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace qeb::db {
class Connection;
}

namespace qeb::ui {
class MaskedDateBox;
}

namespace qeb::postal {

/// What a run selects by: the typed dates, the server's day and the chosen card kind.
struct StickerCriteria
{
    QDate from;
    QDate to;
    QDate today;
    /// TYPE of the chosen kind, in a window with a kind list.
    QString type;
};

/// One item of a window's kind list and the TYPE it stands for.
struct KindChoice
{
    QString text;
    QString type;
};

/// How a sticker window configures the one sticker run.
struct AddrTokenSpec
{
    enum class Run {
        Staged, ///< one sheet per click, the stickers waiting per workstation
        Direct  ///< every sheet in one job, one transaction per run
    };
    enum class DateChecks {
        None,    ///< the dates are not read
        Typed,   ///< blank and not a date
        Ordered, ///< also the order of the two dates and no to-date after today
        Valid    ///< blank or not a date, with the typed-date refusal
    };
    using Candidates = std::function<QVector<Sticker>(db::Connection &, const StickerCriteria &)>;

    const char *name;
    QString caption;
    QString frameCaption;
    QString printCaption;
    Run run;
    DateChecks dates;
    StickerRunKind kind;
    Candidates candidates;
    bool hasReset = false;
    /// The card-activation window's manner: its own one-page question (also before the
    /// last sheet), "Printed Successfully?", Exit and Reset discarding the run, and Print
    /// held after a refusal, an error or the last sheet until Reset.
    bool guardedRun = false;
    /// Icon of the box that shows a failure.
    ui::MessageKind failureKind = ui::MessageKind::Critical;
    /// The count of sheets still to print is shown.
    bool pageLabel = true;
    /// Print stays disabled after a refusal, No or an error until Reset, which only
    /// enables it again.
    bool heldUntilReset = false;
    /// With guardedRun, the sheet run's manner: "Print Successfully? " asked until Yes, the
    /// sheet printed again on each No; Print enabled again after a declined run or an empty
    /// selection; Reset only while no run has sheets left and no error stopped the window.
    bool sheetRun = false;
    /// A list of card kinds in place of the date boxes; each kind runs apart (the run's name
    /// gets the kind's TYPE) and the list is locked while a run has sheets left.
    std::vector<KindChoice> kinds{};
    /// Print (and the kind list) stay disabled after an error: only Exit is left.
    bool stopsOnError = false;
    /// The page-count label, when it is not named Label1.
    QString pageCaptionName = QStringLiteral("Label1");
    /// The keys the window takes.
    enum class Keys {
        Sticker, ///< Enter moves on from a date box only, Esc does nothing, no focus look
        Office   ///< ui::Form's defaults: Enter moves on, Esc closes, a focused box coloured
    };
    Keys keys = Keys::Sticker;
};

/// The four sticker windows.
const std::vector<AddrTokenSpec> &addrTokenWindows();

/// A sticker window: date boxes or a list of card kinds, the Print button that builds and
/// prints a run, and the count of sheets still to print.
class AddrTokenWindow : public ui::Form
{
public:
    explicit AddrTokenWindow(AddrTokenSpec spec, QWidget *parent = nullptr);
    ~AddrTokenWindow() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void print();
    void reset();
    bool datesPass(QDate &from, QDate &to);
    /// The typed dates' checks in the window's order; false after the first refusal shown.
    bool typedDatesPass();
    void buildRun();
    void printSheet(bool first);
    void printDirectRun(const QVector<Sticker> &stickers);
    void setPagesLeft(int pages);
    void hold();
    StickerRun &run();
    QString pageQuestion(int sheets) const;
    StickerRunKind runKind() const;
    void confirmPrinted(const StickerSheet &sheet, const StickerRun::Printer &printer);
    void setReset(bool enabled);

    AddrTokenSpec m_spec;
    ui::MaskedDateBox *m_from = nullptr;
    ui::MaskedDateBox *m_to = nullptr;
    QProgressBar *m_bar = nullptr;
    QPushButton *m_cmdPrint = nullptr;
    QPushButton *m_cmdReset = nullptr;
    QComboBox *m_kinds = nullptr;
    QLabel *m_pages = nullptr;
    std::unique_ptr<StickerRun> m_run;
    QString m_runName;
    bool m_newRun = true;
    bool m_stopped = false;
};

} // namespace qeb::postal
