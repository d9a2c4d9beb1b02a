// SPDX-License-Identifier: LicenseRef-QEB
#include "app/MainStatus.h"

#include <QObject>
#include <QPointer>

#include <utility>

namespace qeb::app {

namespace {

struct Registration
{
    QPointer<QObject> owner;
    MainStatusSetter setter;
};

Registration &registration()
{
    static Registration theRegistration;
    return theRegistration;
}

} // namespace

void registerMainStatusSetter(QObject *owner, MainStatusSetter setter)
{
    registration() = Registration{owner, std::move(setter)};
}

void setMainStatusText(const QString &text)
{
    const Registration &r = registration();
    // The owner's pointer empties itself when the main window goes, so a window closing
    // after it never calls into a deleted window.
    if (r.owner && r.setter)
        r.setter(text);
}

} // namespace qeb::app
