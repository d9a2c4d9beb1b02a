// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/desks/dlcard/DlCardFixture.h"

#include "app/OwnTablesUpkeep.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"

namespace qeb::dlcard::test {

// Prepares the database and the preview recorder that the licence card tests share. The table
// check must succeed first, because the book row is inserted into one of those tables. From then
// on each preview request is checked for its mode and its document and title are appended in step,
// so equal positions in both lists belong together.
void DlCardFixture::SetUp()
{
    WindowFixture::SetUp();
    const app::UpkeepResult upkeep = app::checkDbObjects(db::cnnMain(), m_db.dlSchema());
    ASSERT_TRUE(upkeep.ok) << upkeep.error.toStdString();
    exec(QStringLiteral("INSERT INTO pelorin.tpx_carduserreceipt_pelorin (slno, usr, book_no,"
                        " status, current_no, start_no, end_no, issue_dt, user_id)"
                        " VALUES (1, 'CASHIER1', 'A1', 'R', '42', '1', '100', current_date,"
                        " 'ADMIN')"));
    report::Report::setPreviewRecorder([this](const report::PreviewRequest &request) {
        // Every licence card window previews maximised and modal.
        EXPECT_EQ(request.mode, report::PreviewMode::ModalMaximized);
        m_previews.push_back(request);
        m_documents.push_back(request.document);
        m_documentTitles << request.document.title;
    });
}

} // namespace qeb::dlcard::test
