// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/Refusals.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QToolTip>
#include <QVariant>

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

    QLineEdit *m_box;
    QString m_before;
    QString m_said;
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

void replaceValidator(QLineEdit *box, QValidator *validator)
{
    const QValidator *old = box->validator();
    box->setValidator(validator);
    if (old && old != validator && dynamic_cast<const RefusingValidator *>(old))
        delete old;
}

} // namespace qeb::ui
