// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/enquiry/OwnerEnquiryFixture.h"

#include "platform/db/Connections.h"

namespace qeb::enquiry::test {

db::Connection &OwnerEnquiryFixture::cnn()
{
    return db::cnnMain();
}

QStringList OwnerEnquiryFixture::ownSeries(const QStringList &values)
{
    QStringList own;
    for (const QString &value : values)
        if (value.startsWith(QLatin1String("DV01")))
            own << value;
    return own;
}

} // namespace qeb::enquiry::test
