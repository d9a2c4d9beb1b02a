// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/ReportLayout.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QStringList>

namespace qeb::report {

/// Reads the JSON form of a layout strictly: an unknown property, kind or
/// value is an error, so a misprint in a layout file shows at once.
class LayoutReader
{
public:
    explicit LayoutReader(QString origin);
    ReportLayout read(const QByteArray &json) const;

private:
    [[noreturn]] void fail(const QString &where, const QString &what) const;
    void checkKeys(const QJsonObject &o, const QStringList &allowed, const QString &where) const;
    int twips(const QJsonObject &o, const QString &key, int fallback, const QString &where) const;
    bool flag(const QJsonObject &o, const QString &key, bool fallback, const QString &where) const;
    QString text(const QJsonObject &o, const QString &key, const QString &where) const;
    template<typename T>
    void choose(const QJsonObject &o, const QString &key, const QList<QPair<QString, T>> &table,
                T *out, const QString &where, bool required) const;
    ElementFont font(const QJsonObject &o, ElementFont base, const QString &where) const;
    /// The "font" object of a layout or section on top of base.
    ElementFont fontObject(const QJsonObject &o, const ElementFont &base,
                           const QString &where) const;
    void readPage(const QJsonObject &o, ReportLayout &layout) const;
    LayoutSection readSection(const QJsonObject &o, const ElementFont &base) const;
    LayoutElement readElement(const QJsonObject &o, const LayoutSection &section,
                              const ElementFont &base) const;
    void checkStructure(const ReportLayout &layout) const;

    QString m_origin;
};

} // namespace qeb::report
