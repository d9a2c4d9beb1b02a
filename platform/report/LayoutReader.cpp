// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/report/LayoutReader.h"

#include "platform/report/ReportError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QSizeF>

namespace qeb::report {

namespace {

// Turns the JSON text of a report design into a ReportLayout, or throws a ReportError at the first
// fault it meets. read() parses the text, has readPage() take the paper and readSection() each
// section, which in turn hands its elements to readElement(); checkStructure() then compares the
// sections with each other. Fonts are passed down, each level starting from the one above. The
// tables list the accepted names, and the typed getters report through fail(), which does not
// return, so code after a check can rely on it.
const QStringList kLayoutKeys{"name", "caption", "paper", "pageWidth", "pageHeight",
                              "orientation", "margins", "fixedPlaces", "width", "windowWidth",
                              "windowHeight", "font", "sections"};
const QStringList kSectionKeys{"kind", "name", "height", "group", "pageBreakBefore",
                               "pageBreakAfter", "keepTogether", "visible", "font",
                               "elements"};
// An element spells its font flat, with "font" as the family beside "size" and "bold", whereas a
// layout or section holds a "font" object with the keys of kFontKeys.
const QStringList kElementKeys{"kind", "name", "left", "top", "width", "height",
                               "caption", "field", "function", "font", "size", "bold",
                               "italic", "underline", "align", "wordWrap", "grows",
                               "visible", "border", "format", "lineWidth", "radius",
                               "image"};
const QStringList kFontKeys{"name", "size", "bold", "italic", "underline"};

const QList<QPair<QString, SectionKind>> kSectionKinds{
    {"reportHeader", SectionKind::ReportHeader}, {"pageHeader", SectionKind::PageHeader},
    {"groupHeader", SectionKind::GroupHeader},   {"detail", SectionKind::Detail},
    {"groupFooter", SectionKind::GroupFooter},   {"pageFooter", SectionKind::PageFooter},
    {"reportFooter", SectionKind::ReportFooter}};

const QList<QPair<QString, ElementKind>> kElementKinds{
    {"label", ElementKind::Label},
    {"text", ElementKind::TextBox},
    {"line", ElementKind::Line},
    {"rectangle", ElementKind::Rectangle},
    {"roundedRectangle", ElementKind::RoundedRectangle},
    {"image", ElementKind::Image}};

// Aggregate::None has no name here: a text box gets it by leaving "function" out or empty.
const QList<QPair<QString, Aggregate>> kFunctions{{"sum", Aggregate::Sum},
                                                  {"count", Aggregate::Count},
                                                  {"min", Aggregate::Min},
                                                  {"max", Aggregate::Max}};

const QList<QPair<QString, Qt::Alignment>> kAlignments{{"left", Qt::AlignLeft},
                                                       {"right", Qt::AlignRight},
                                                       {"center", Qt::AlignHCenter},
                                                       {"justify", Qt::AlignJustify}};

// Other sizes are given as "pageWidth" and "pageHeight" in twips.
const QList<QPair<QString, QPageSize::PageSizeId>> kPapers{{"A3", QPageSize::A3},
                                                           {"A4", QPageSize::A4},
                                                           {"A5", QPageSize::A5},
                                                           {"Letter", QPageSize::Letter},
                                                           {"Legal", QPageSize::Legal}};

// Compares exactly, case included. *out is written on a hit and left alone on a miss, so the
// caller must not read an unset variable after false.
template<typename T>
bool lookup(const QList<QPair<QString, T>> &table, const QString &key, T *out)
{
    for (const auto &entry : table) {
        if (entry.first == key) {
            *out = entry.second;
            return true;
        }
    }
    return false;
}

// Keeps the order of the table, which is the order in which error messages offer the choices.
template<typename T>
QStringList keysOf(const QList<QPair<QString, T>> &table)
{
    QStringList keys;
    for (const auto &entry : table)
        keys << entry.first;
    return keys;
}

} // namespace

LayoutReader::LayoutReader(QString origin)
    : m_origin(std::move(origin))
{
}

void LayoutReader::fail(const QString &where, const QString &what) const
{
    const QString origin = m_origin.isEmpty() ? QStringLiteral("report layout") : m_origin;
    // The three texts go in through one arg() call, so a "%1" inside a name from the layout is not
    // taken for a placeholder.
    throw ReportError(QStringLiteral("%1: %2: %3").arg(origin, where, what));
}

// Without this check a misspelled key would be passed over and its default used: "heigth" would
// silently give a height of 0. Case counts here too.
void LayoutReader::checkKeys(const QJsonObject &o, const QStringList &allowed,
                             const QString &where) const
{
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (!allowed.contains(it.key()))
            fail(where, QStringLiteral("unknown property \"%1\"").arg(it.key()));
    }
}

// The fallback stands for an absent key alone. An explicit null is not undefined, so it is refused
// like any other wrong type; flag() and text() treat it the same way.
int LayoutReader::twips(const QJsonObject &o, const QString &key, int fallback,
                        const QString &where) const
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined())
        return fallback;
    // The last comparison catches fractions and numbers too large for an int: toInt() gives 0 for
    // 12.5, which differs from the value itself.
    if (!v.isDouble() || v.toDouble() < 0 || v.toDouble() != double(v.toInt()))
        fail(where, QStringLiteral("\"%1\" must be a whole number of twips, 0 or more").arg(key));
    return v.toInt();
}

bool LayoutReader::flag(const QJsonObject &o, const QString &key, bool fallback,
                        const QString &where) const
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined())
        return fallback;
    // The numbers 0 and 1 are not accepted for false and true.
    if (!v.isBool())
        fail(where, QStringLiteral("\"%1\" must be true or false").arg(key));
    return v.toBool();
}

// An absent key and an empty text come out alike, so callers that require a value test for
// isEmpty().
QString LayoutReader::text(const QJsonObject &o, const QString &key, const QString &where) const
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined())
        return {};
    if (!v.isString())
        fail(where, QStringLiteral("\"%1\" must be a text").arg(key));
    return v.toString();
}

// A required key that is absent arrives as an empty text, which is in none of the tables, and so
// fails with the list of choices. For an optional key *out keeps the value it had, which is the
// default of the caller's struct.
template<typename T>
void LayoutReader::choose(const QJsonObject &o, const QString &key,
                          const QList<QPair<QString, T>> &table, T *out, const QString &where,
                          bool required) const
{
    const QString value = text(o, key, where);
    if (value.isEmpty() && !required)
        return;
    if (!lookup(table, value, out))
        fail(where, QStringLiteral("\"%1\" must be one of %2")
                        .arg(key, keysOf(table).join(QStringLiteral(", "))));
}

// The base comes in as a copy and is overwritten key by key, so whatever the object leaves out is
// inherited: Arial 8.25 with {"bold": true} gives Arial 8.25 bold.
ElementFont LayoutReader::font(const QJsonObject &o, ElementFont base, const QString &where) const
{
    if (o.contains(QStringLiteral("name")))
        base.family = text(o, QStringLiteral("name"), where);
    if (o.contains(QStringLiteral("size"))) {
        const QJsonValue size = o.value(QStringLiteral("size"));
        // Point sizes may have a fraction, such as 8.25, so twips() cannot be used here.
        if (!size.isDouble() || size.toDouble() <= 0)
            fail(where, QStringLiteral("\"size\" must be a point size above 0"));
        base.size = size.toDouble();
    }
    base.bold = flag(o, QStringLiteral("bold"), base.bold, where);
    base.italic = flag(o, QStringLiteral("italic"), base.italic, where);
    base.underline = flag(o, QStringLiteral("underline"), base.underline, where);
    return base;
}

// Reads the nested form of layouts and sections. It checks the keys itself, because font() ignores
// those it does not know.
ElementFont LayoutReader::fontObject(const QJsonObject &o, const ElementFont &base,
                                     const QString &where) const
{
    const QJsonValue value = o.value(QStringLiteral("font"));
    if (value.isUndefined())
        return base;
    if (!value.isObject())
        fail(where, QStringLiteral("\"font\" must be an object"));
    const QString fontWhere = where + QStringLiteral(" font");
    checkKeys(value.toObject(), kFontKeys, fontWhere);
    return font(value.toObject(), base, fontWhere);
}

ReportLayout LayoutReader::read(const QByteArray &json) const
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // A null document means the text did not parse; the offset then takes the place of a name in
    // the message.
    if (doc.isNull())
        fail(QStringLiteral("offset %1").arg(error.offset), error.errorString());
    if (!doc.isObject())
        fail(QStringLiteral("layout"), QStringLiteral("the file must hold one object"));
    const QJsonObject o = doc.object();
    checkKeys(o, kLayoutKeys, QStringLiteral("layout"));

    ReportLayout layout;
    // The name is read before the other values because their messages use it as the place of the
    // fault.
    layout.name = text(o, QStringLiteral("name"), QStringLiteral("layout"));
    if (layout.name.isEmpty())
        fail(QStringLiteral("layout"), QStringLiteral("\"name\" is required"));
    // Without a caption the preview takes the title of the window that shows it.
    layout.caption = text(o, QStringLiteral("caption"), layout.name);
    layout.width = twips(o, QStringLiteral("width"), 0, layout.name);
    layout.windowWidth = twips(o, QStringLiteral("windowWidth"), 0, layout.name);
    layout.windowHeight = twips(o, QStringLiteral("windowHeight"), 0, layout.name);
    layout.fixedPlaces = flag(o, QStringLiteral("fixedPlaces"), false, layout.name);
    // Must come after the name is set, since readPage() takes it from the layout for its messages.
    readPage(o, layout);

    // The font chain starts here: the defaults of ElementFont, changed by the layout, then by the
    // section, then by the element.
    const ElementFont base = fontObject(o, ElementFont(), layout.name);

    const QJsonValue sections = o.value(QStringLiteral("sections"));
    // An absent list fails as well, while an empty one passes.
    if (!sections.isArray())
        fail(layout.name, QStringLiteral("\"sections\" must be a list"));
    for (const QJsonValue &s : sections.toArray()) {
        if (!s.isObject())
            fail(layout.name, QStringLiteral("each section must be an object"));
        layout.sections.push_back(readSection(s.toObject(), base));
    }
    // Waits until the list is complete, because these rules compare sections with each other.
    checkStructure(layout);
    return layout;
}

// What the JSON leaves out is not touched, so paper, orientation and margins keep the values
// ReportLayout starts with.
void LayoutReader::readPage(const QJsonObject &o, ReportLayout &layout) const
{
    const QString where = layout.name;
    const QString paper = text(o, QStringLiteral("paper"), where);
    // 0 stands for not given, so an explicit 0 counts as absent: a width of 0 with a height of
    // 5000 fails as half a pair.
    const int pageWidth = twips(o, QStringLiteral("pageWidth"), 0, where);
    const int pageHeight = twips(o, QStringLiteral("pageHeight"), 0, where);
    if (!paper.isEmpty()) {
        QPageSize::PageSizeId id;
        if (!lookup(kPapers, paper, &id))
            fail(where, QStringLiteral("unknown paper \"%1\" (one of %2)")
                            .arg(paper, keysOf(kPapers).join(QStringLiteral(", "))));
        if (pageWidth || pageHeight)
            fail(where, QStringLiteral("give either \"paper\" or \"pageWidth\"/\"pageHeight\""));
        layout.paper = QPageSize(id);
    } else if (pageWidth || pageHeight) {
        if (!pageWidth || !pageHeight)
            fail(where, QStringLiteral("\"pageWidth\" and \"pageHeight\" go together"));
        // Twenty twips make a point, so 11906 by 16838 twips become 595.3 by 841.9 points.
        // ExactMatch keeps such a size from being taken for a standard one that is merely close.
        layout.paper = QPageSize(QSizeF(pageWidth / 20.0, pageHeight / 20.0), QPageSize::Point,
                                 QString(), QPageSize::ExactMatch);
    }

    const QString orientation = text(o, QStringLiteral("orientation"), where);
    if (orientation == QLatin1String("portrait"))
        layout.orientation = QPageLayout::Portrait;
    else if (orientation == QLatin1String("landscape"))
        layout.orientation = QPageLayout::Landscape;
    else if (!orientation.isEmpty())
        fail(where, QStringLiteral("\"orientation\" must be \"portrait\" or \"landscape\""));

    const QJsonValue margins = o.value(QStringLiteral("margins"));
    if (margins.isDouble()) {
        // A single number sets all four sides. It goes through twips() so that a negative or
        // broken number is refused; the fallback is not reached, as the key is known to be there.
        const int m = twips(o, QStringLiteral("margins"), 1440, where);
        layout.margins = QMargins(m, m, m, m);
    } else if (margins.isObject()) {
        const QJsonObject m = margins.toObject();
        const QString mw = where + QStringLiteral(" margins");
        checkKeys(m, {"left", "top", "right", "bottom"}, mw);
        // A side left out gets 1440 twips, one inch: {"left": 720} means half an inch on the left
        // and an inch on the other three sides.
        layout.margins = QMargins(twips(m, QStringLiteral("left"), 1440, mw),
                                  twips(m, QStringLiteral("top"), 1440, mw),
                                  twips(m, QStringLiteral("right"), 1440, mw),
                                  twips(m, QStringLiteral("bottom"), 1440, mw));
    } else if (!margins.isUndefined()) {
        fail(where, QStringLiteral("\"margins\" must be a number or an object"));
    }
}

LayoutSection LayoutReader::readSection(const QJsonObject &o, const ElementFont &base) const
{
    LayoutSection section;
    section.name = text(o, QStringLiteral("name"), QStringLiteral("section"));
    if (section.name.isEmpty())
        fail(QStringLiteral("section"), QStringLiteral("\"name\" is required"));
    const QString where = QStringLiteral("section ") + section.name;
    // The name is read ahead of this check so that the message can say which section holds the
    // unknown key.
    checkKeys(o, kSectionKeys, where);

    choose(o, QStringLiteral("kind"), kSectionKinds, &section.kind, where, true);
    section.height = twips(o, QStringLiteral("height"), 0, where);
    section.groupField = text(o, QStringLiteral("group"), where);
    section.pageBreakBefore = flag(o, QStringLiteral("pageBreakBefore"), false, where);
    section.pageBreakAfter = flag(o, QStringLiteral("pageBreakAfter"), false, where);
    section.keepTogether = flag(o, QStringLiteral("keepTogether"), false, where);
    section.visible = flag(o, QStringLiteral("visible"), true, where);

    // Kind and column must agree both ways: checkStructure() pairs group footers with headers by
    // this column, and an empty one would pair unrelated sections.
    const bool grouped = section.kind == SectionKind::GroupHeader
                         || section.kind == SectionKind::GroupFooter;
    if (grouped && section.groupField.isEmpty())
        fail(where, QStringLiteral("a group section needs \"group\", the column it groups on"));
    if (!grouped && !section.groupField.isEmpty())
        fail(where, QStringLiteral("only group sections have \"group\""));

    const ElementFont sectionFont = fontObject(o, base, where);

    const QJsonValue elements = o.value(QStringLiteral("elements"));
    if (!elements.isUndefined() && !elements.isArray())
        fail(where, QStringLiteral("\"elements\" must be a list"));
    QSet<QString> names;
    // Unlike "sections", this list may be left out: toArray() of an undefined value is empty and
    // the loop does not run.
    for (const QJsonValue &e : elements.toArray()) {
        if (!e.isObject())
            fail(where, QStringLiteral("each element must be an object"));
        LayoutElement element = readElement(e.toObject(), section, sectionFont);
        // Names are compared without case, so "Total" and "total" clash. The set belongs to this
        // one section; another section may use the same name again.
        if (!names.contains(element.name.toLower()))
            names.insert(element.name.toLower());
        else
            fail(where, QStringLiteral("two elements are named %1").arg(element.name));
        section.elements.push_back(std::move(element));
    }
    return section;
}

// Needs the section's name and kind already filled in: the name goes into the messages, and the
// kind decides whether a function is allowed.
LayoutElement LayoutReader::readElement(const QJsonObject &o, const LayoutSection &section,
                                        const ElementFont &base) const
{
    LayoutElement e;
    e.name = text(o, QStringLiteral("name"), section.name);
    // The place reads like "Detail.Amount", or "Detail.?" while the element has no name to show.
    const QString where = section.name + QLatin1Char('.')
                          + (e.name.isEmpty() ? QStringLiteral("?") : e.name);
    if (e.name.isEmpty())
        fail(where, QStringLiteral("\"name\" is required"));
    checkKeys(o, kElementKeys, where);

    choose(o, QStringLiteral("kind"), kElementKinds, &e.kind, where, true);
    e.left = twips(o, QStringLiteral("left"), 0, where);
    e.top = twips(o, QStringLiteral("top"), 0, where);
    e.width = twips(o, QStringLiteral("width"), 0, where);
    e.height = twips(o, QStringLiteral("height"), 0, where);
    e.caption = text(o, QStringLiteral("caption"), where);
    e.field = text(o, QStringLiteral("field"), where);
    e.format = text(o, QStringLiteral("format"), where);
    e.image = text(o, QStringLiteral("image"), where);
    e.wordWrap = flag(o, QStringLiteral("wordWrap"), true, where);
    e.grows = flag(o, QStringLiteral("grows"), false, where);
    e.visible = flag(o, QStringLiteral("visible"), true, where);
    e.border = flag(o, QStringLiteral("border"), false, where);
    // The struct's own initial value is the fallback, so the default pen of 15 twips, and the
    // radius of 144 below, are kept in one place.
    e.lineWidth = twips(o, QStringLiteral("lineWidth"), e.lineWidth, where);
    e.cornerRadius = twips(o, QStringLiteral("radius"), e.cornerRadius, where);

    // Gathers the flat font keys into an object of the nested shape, with the element's "font" as
    // its "name", so font() serves both forms.
    QJsonObject fontKeys;
    const QJsonValue family = o.value(QStringLiteral("font"));
    if (!family.isUndefined())
        fontKeys.insert(QStringLiteral("name"), family);
    for (const char *key : {"size", "bold", "italic", "underline"}) {
        // Keys that are absent are not copied, which is how font() knows to keep the section's
        // value.
        if (o.contains(QLatin1String(key)))
            fontKeys.insert(QLatin1String(key), o.value(QLatin1String(key)));
    }
    e.font = font(fontKeys, base, where);

    choose(o, QStringLiteral("align"), kAlignments, &e.alignment, where, false);
    choose(o, QStringLiteral("function"), kFunctions, &e.function, where, false);
    const bool hasFunction = e.function != Aggregate::None;

    // This holds with a function too: even a count has to name its column.
    if (e.kind == ElementKind::TextBox && e.field.isEmpty())
        fail(where, QStringLiteral("a text box needs \"field\""));
    if (e.kind != ElementKind::TextBox && (!e.field.isEmpty() || hasFunction))
        fail(where, QStringLiteral("only a text box has \"field\" or \"function\""));
    // A function needs a finished set of rows, that of a group or of the report, so headers,
    // details and page footers are refused.
    if (e.function != Aggregate::None && section.kind != SectionKind::GroupFooter
        && section.kind != SectionKind::ReportFooter)
        fail(where, QStringLiteral("functions belong in group or report footers"));
    if (e.kind == ElementKind::Image && e.image.isEmpty())
        fail(where, QStringLiteral("an image needs \"image\""));
    return e;
}

// Works in two passes. The first gathers names and group columns, the second holds the group
// footers against the full set, so a footer may stand before its header in the list.
void LayoutReader::checkStructure(const ReportLayout &layout) const
{
    QSet<QString> names;
    // Group headers and footers are not in this list, because a layout may group on several
    // columns.
    QList<SectionKind> single{SectionKind::ReportHeader, SectionKind::PageHeader,
                              SectionKind::Detail, SectionKind::PageFooter,
                              SectionKind::ReportFooter};
    QSet<int> seenKinds;
    QSet<QString> groups;
    for (const LayoutSection &s : layout.sections) {
        if (names.contains(s.name.toLower()))
            fail(layout.name, QStringLiteral("two sections are named %1").arg(s.name));
        names.insert(s.name.toLower());
        if (single.contains(s.kind)) {
            if (seenKinds.contains(int(s.kind)))
                fail(layout.name, QStringLiteral("section %1 repeats a section kind that "
                                                 "occurs once").arg(s.name));
            seenKinds.insert(int(s.kind));
        }
        if (s.kind == SectionKind::GroupHeader) {
            // Columns are compared without case, so headers on "Customer" and "customer" count as
            // the same group.
            if (groups.contains(s.groupField.toLower()))
                fail(layout.name, QStringLiteral("two group headers group on %1")
                                      .arg(s.groupField));
            groups.insert(s.groupField.toLower());
        }
    }
    for (const LayoutSection &s : layout.sections) {
        // The rule runs one way: a group header without a footer passes, a footer without a header
        // does not.
        if (s.kind == SectionKind::GroupFooter && !groups.contains(s.groupField.toLower()))
            fail(layout.name, QStringLiteral("group footer %1 has no group header on %2")
                                  .arg(s.name, s.groupField));
    }
}

} // namespace qeb::report
