// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/Refusals.h"

#include "platform/ui/ApplicationFilter.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QToolTip>
#include <QVariant>

#include <utility>

namespace qeb::ui {

namespace {

/// Where a box keeps the object that says its refusals.
constexpr char kTellerProperty[] = "qebRefusalTeller";

/// The longest pasted text quoted whole.
constexpr qsizetype kQuotedLength = 40;

/// Says a box's refusals at the box and takes them back when the operator moves on. It also
/// keeps the text the box held before an edit, so a refusal can name the part pasted.
class Teller : public QObject
{
public:
    explicit Teller(QLineEdit *box)
        : QObject(box)
        , m_box(box)
        , m_before(box->text())
    {
        box->setProperty(kTellerProperty, QVariant::fromValue<QObject *>(this));
        box->installEventFilter(this);
        // A spin box's own box: the spin box takes and gives up the focus for it.
        if (QWidget *owner = box->focusProxy())
            owner->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this](const QString &text) { m_before = text; });
        connect(box, &QLineEdit::textEdited, this, [this](const QString &text) {
            // A paste cut to the box's length fills it to its length.
            const std::optional<CutPaste> cut = std::exchange(m_cutPaste, std::nullopt);
            if (cut && text.size() == m_box->maxLength() && text != cut->before) {
                tell(cut->said);
                return;
            }
            // A box set by code to a text it does not take lets typing through; it still says so.
            const auto *refusing = dynamic_cast<const RefusingValidator *>(m_box->validator());
            if (!refusing || !refusing->refusedCharacter(text))
                clear();
        });
    }

    static Teller *of(const QLineEdit *box)
    {
        return dynamic_cast<Teller *>(box->property(kTellerProperty).value<QObject *>());
    }

    static Teller *ensure(QLineEdit *box)
    {
        Teller *teller = of(box);
        return teller ? teller : new Teller(box);
    }

    const QString &before() const { return m_before; }

    /// The edit under way is a paste that keeps only its first characters: said once the
    /// box has taken them.
    void expectCutPaste(const QString &said) { m_cutPaste = CutPaste{m_box->text(), said}; }
    void forgetCutPaste() { m_cutPaste.reset(); }
    const QString &said() const { return m_said; }

    void tell(const QString &said)
    {
        m_said = said;
        show();
    }

    void clear()
    {
        if (m_said.isEmpty())
            return;
        if (QToolTip::isVisible() && QToolTip::text() == m_said)
            QToolTip::hideText();
        m_said.clear();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_box || watched == m_box->focusProxy()) {
            switch (event->type()) {
            case QEvent::FocusOut:
                // The box's own menu borrows the focus; the operator is still at work in it.
                if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
                    clear();
                break;
            case QEvent::FocusIn:
                // Coming back from its menu (a paste refused there) the tip shows again.
                if (static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason)
                    show();
                break;
            case QEvent::Hide:
                clear();
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void show()
    {
        if (m_said.isEmpty() || !m_box->isVisible())
            return;
        QToolTip::showText(m_box->mapToGlobal(QPoint(0, m_box->height())), m_said, m_box);
    }

    struct CutPaste
    {
        QString before; ///< the box's text before the paste
        QString said;   ///< what the box says of it
    };

    QLineEdit *m_box;
    QString m_before;
    QString m_said;
    std::optional<CutPaste> m_cutPaste;
};

/// The part of @p after that an edit of @p before put in: what was typed or pasted.
QString insertedPart(const QString &before, const QString &after)
{
    qsizetype head = 0;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (head < shorter && before.at(head) == after.at(head))
        ++head;
    if (head > 0 && after.at(head - 1).isHighSurrogate())
        --head;
    qsizetype tail = 0;
    while (tail < shorter - head
           && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    if (tail > 0 && after.at(after.size() - tail).isLowSurrogate())
        --tail;
    return after.mid(head, after.size() - head - tail);
}

/// @p text as it can be quoted on one line: line breaks and tabs as blanks, a long text cut.
QString quotable(const QString &text)
{
    QString shown;
    for (const QChar c : text)
        shown += (c.category() == QChar::Other_Control || c.isSpace()) ? QLatin1Char(' ') : c;
    if (shown.size() > kQuotedLength)
        shown = shown.left(kQuotedLength - 3) + QStringLiteral("...");
    return shown;
}

QString capitalised(QString text)
{
    if (!text.isEmpty() && text.at(0).isLower())
        text[0] = text.at(0).toUpper();
    return text;
}

std::optional<QString> s_selectionStandIn;

/// The box a paste sent to @p receiver goes into, when it cuts pastes to its length: a text
/// box or an editable list's box; not a spin box's or a date picker's, nor a masked one.
QLineEdit *limitedBox(QObject *receiver)
{
    auto *box = qobject_cast<QLineEdit *>(receiver);
    if (auto *combo = qobject_cast<QComboBox *>(receiver))
        box = combo->lineEdit();
    if (!box || box->isReadOnly() || !box->inputMask().isEmpty()
        || qobject_cast<QAbstractSpinBox *>(box->parentWidget()))
        return nullptr;
    return box;
}

/// "This box holds at most 6 characters."
QString holdsText(int maxLength)
{
    return maxLength == 1 ? QStringLiteral("This box holds at most 1 character.")
                          : QStringLiteral("This box holds at most %1 characters.").arg(maxLength);
}

/// What @p box says when @p offered goes in with @p kept characters of its text staying;
/// empty when it all fits, or only blanks and line breaks are left out. A box that hides its
/// text (a password) counts what it left out and never shows it.
QString leftOutOf(const QLineEdit *box, const QString &offered, qsizetype kept)
{
    const qsizetype room = std::max<qsizetype>(box->maxLength() - kept, 0);
    if (offered.size() <= room || offered.mid(room).trimmed().isEmpty())
        return {};
    if (box->echoMode() != QLineEdit::Normal) {
        const qsizetype more = offered.mid(room).toUcs4().size();
        return QStringLiteral("%1 %2 more %3 not taken.")
            .arg(holdsText(box->maxLength()))
            .arg(more)
            .arg(more == 1 ? QStringLiteral("character was") : QStringLiteral("characters were"));
    }
    return leftOutText(box->maxLength(), offered.mid(room));
}

/// Sees every paste on its way to a text box, and has the box say what its length left out.
class CutPasteFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (QLineEdit *box = limitedBox(watched)) {
                forget(box);
                if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste))
                    expect(box, QGuiApplication::clipboard()->text(),
                           box->text().size() - box->selectedText().size());
            }
            break;
        case QEvent::Drop:
            if (QLineEdit *box = limitedBox(watched)) {
                forget(box);
                const auto *drop = static_cast<QDropEvent *>(event);
                // A drop clears the selection and goes in where it falls; text moved inside
                // the box is already counted in it.
                if (drop->source() != box && drop->mimeData()->hasText())
                    expect(box, drop->mimeData()->text(), box->text().size());
            }
            break;
        case QEvent::MouseButtonRelease:
            if (QLineEdit *box = limitedBox(watched)) {
                forget(box);
                if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton)
                    expect(box, selectionText(), box->text().size());
            }
            break;
        case QEvent::Show:
            if (auto *menu = qobject_cast<QMenu *>(watched))
                watchMenu(menu);
            break;
        case QEvent::InputMethod:
            // Typed through an input method: no paste.
            if (QLineEdit *box = limitedBox(watched))
                forget(box);
            break;
        default:
            break;
        }
        return false;
    }

private:
    static void forget(QLineEdit *box)
    {
        if (Teller *teller = Teller::of(box))
            teller->forgetCutPaste();
    }

    /// Before the box takes @p offered: a box already full takes none of it and says so now;
    /// else it says it once the first characters are in.
    static void expect(QLineEdit *box, const QString &offered, qsizetype kept)
    {
        const QString said = leftOutOf(box, offered, kept);
        if (said.isEmpty())
            return;
        if (kept >= box->maxLength())
            tellRefused(box, said);
        else
            Teller::ensure(box)->expectCutPaste(said);
    }

    /// A box's menu: its Paste (which the box has run by the time this sees it) says what
    /// it left out. Nothing changes in the box while its menu is open.
    static void watchMenu(QMenu *menu)
    {
        QLineEdit *box = limitedBox(menu->parentWidget());
        // A paste its validator refused before leaves nothing to say after the menu's edits.
        if (box)
            forget(box);
        QAction *paste = box ? standardPasteAction(menu) : nullptr;
        if (!paste || paste->property("qebSaysLeftOut").isValid())
            return;
        paste->setProperty("qebSaysLeftOut", true);
        const QString before = box->text();
        const QString said = leftOutOf(box, QGuiApplication::clipboard()->text(),
                                       box->text().size() - box->selectedText().size());
        if (said.isEmpty())
            return;
        const bool full = box->text().size() - box->selectedText().size() >= box->maxLength();
        QObject::connect(paste, &QAction::triggered, box, [box, before, said, full] {
            // Unchanged and not full: its validator refused the paste, and said why.
            if (full || box->text() != before)
                tellRefused(box, said);
        });
    }
};

QPointer<CutPasteFilter> s_cutPastes;

} // namespace

void tellRefused(QLineEdit *box, const QString &said)
{
    Teller::ensure(box)->tell(said);
}

bool refusesText(QLineEdit *box, const QString &offered, const std::function<bool(char32_t)> &takes,
                 const QString &takesText)
{
    // A value copied from a sheet's cell comes with its line break.
    const QString judged = offered.size() > 1 ? offered.trimmed() : offered;
    for (const char32_t c : judged.toUcs4()) {
        if (!takes(c)) {
            tellRefused(box, refusalText(takesText, judged, c));
            return true;
        }
    }
    return false;
}

bool refusesKey(QLineEdit *box, const QKeyEvent *event, const std::function<bool(char32_t)> &takes,
                const QString &takesText)
{
    if (event->matches(QKeySequence::Paste))
        return refusesText(box, QGuiApplication::clipboard()->text(), takes, takesText);
    const QString text = event->text();
    const bool typed = !text.isEmpty() && text.at(0).isPrint()
                       && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    return typed && refusesText(box, text, takes, takesText);
}

QString refusalSaid(const QLineEdit *box)
{
    const Teller *teller = Teller::of(box);
    return teller ? teller->said() : QString();
}

void clearRefusal(QLineEdit *box)
{
    if (Teller *teller = Teller::of(box))
        teller->clear();
}

bool atWorkIn(const QLineEdit *box)
{
    if (!box->isVisible())
        return false;
    return box->hasFocus()
           || (QApplication::activePopupWidget() && box->window()->focusWidget() == box);
}

QString characterName(char32_t refused)
{
    const QString code = QStringLiteral("U+%1").arg(uint(refused), 4, 16, QLatin1Char('0')).toUpper();
    switch (refused) {
    case U' ':
        return QStringLiteral("a blank");
    case U'\t':
        return QStringLiteral("a tab (%1)").arg(code);
    case U'\n':
    case U'\r':
    case 0x2028:
    case 0x2029:
        return QStringLiteral("a line break (%1)").arg(code);
    case 0xA0:
        return QStringLiteral("a no-break space (%1)").arg(code);
    default:
        break;
    }
    if (refused > 0x20 && refused < 0x7F)
        return QStringLiteral("\"%1\"").arg(QChar(char16_t(refused)));
    switch (QChar::category(refused)) {
    case QChar::Other_Control:
        return QStringLiteral("the control character %1").arg(code);
    case QChar::Separator_Space:
        return QStringLiteral("a blank of another kind (%1)").arg(code);
    case QChar::Other_Format:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    case QChar::Other_Surrogate:
        return QStringLiteral("the unseen character %1").arg(code);
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return QStringLiteral("the mark %1").arg(code);
    default:
        return QStringLiteral("\"%1\" (%2)").arg(QString::fromUcs4(&refused, 1), code);
    }
}

QString refusalText(const QString &takes, const QString &offered, char32_t refused)
{
    const QString name = characterName(refused);
    const QList<uint> characters = offered.toUcs4();
    if (characters.isEmpty())
        return QStringLiteral("%1 %2 is not taken.").arg(takes, capitalised(name));
    if (characters.size() == 1 && characters.front() == refused)
        return QStringLiteral("%1 %2 was not taken.").arg(takes, capitalised(name));
    if (characters.contains(refused))
        return QStringLiteral("%1 \"%2\" was not taken: it holds %3.").arg(takes, quotable(offered), name);
    return QStringLiteral("%1 This box holds %2, which is not taken.").arg(takes, name);
}

RefusingValidator::RefusingValidator(QLineEdit *box, QString takes)
    : QValidator(box)
    , m_box(box)
    , m_takes(std::move(takes))
{
    Teller::ensure(box);
}

QValidator::State RefusingValidator::validate(QString &input, int &) const
{
    const QString offered = input;
    // Character by character, so the text keeps its length and the cursor its place.
    adjust(input);
    const QList<uint> characters = input.toUcs4();
    const auto refused = std::find_if(characters.cbegin(), characters.cend(),
                                      [this](uint c) { return !takes(c); });
    if (refused == characters.cend())
        return Acceptable;
    if (atWorkIn(m_box)) {
        const Teller *teller = Teller::of(m_box);
        tellRefused(m_box, refusalText(m_takes, insertedPart(teller ? teller->before() : QString(), offered),
                                       *refused));
    }
    return Invalid;
}

std::optional<char32_t> RefusingValidator::refusedCharacter(const QString &text) const
{
    QString adjusted = text;
    adjust(adjusted);
    for (const char32_t c : adjusted.toUcs4()) {
        if (!takes(c))
            return c;
    }
    return std::nullopt;
}

void RefusingValidator::adjust(QString &) const {}

QString leftOutText(int maxLength, const QString &leftOut)
{
    return QStringLiteral("%1 \"%2\" was not taken.").arg(holdsText(maxLength), quotable(leftOut));
}

void sayWhatPastesLeaveOut()
{
    installOnApplication(s_cutPastes);
}

// As the application is made (the windows' base calls it as well).
Q_COREAPP_STARTUP_FUNCTION(sayWhatPastesLeaveOut)

QAction *standardPasteAction(const QMenu *menu)
{
    // The standard menu names its actions only by their captions, in the toolkit's words.
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == paste)
            return action;
    }
    return nullptr;
}

QString selectionText()
{
    if (s_selectionStandIn)
        return *s_selectionStandIn;
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard->supportsSelection() ? clipboard->text(QClipboard::Selection) : QString();
}

void setSelectionStandIn(std::optional<QString> standIn)
{
    s_selectionStandIn = std::move(standIn);
}

void replaceValidator(QLineEdit *box, QValidator *validator)
{
    const QValidator *old = box->validator();
    box->setValidator(validator);
    if (old && old != validator && dynamic_cast<const RefusingValidator *>(old))
        delete old;
}

} // namespace qeb::ui
