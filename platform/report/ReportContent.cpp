// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/report/ReportContent.h"

namespace qeb::report {

// Starts a report's content from its layout: title, captions and visibility are copied, so that
// captions[s][j] and visible[s][j] belong to sections[s].elements[j]. A null layout leaves all
// three empty.
ReportContent::ReportContent(std::shared_ptr<const ReportLayout> l)
    : layout(std::move(l))
{
    if (!layout)
        return;
    title = layout->caption;
    for (const LayoutSection &section : layout->sections) {
        std::vector<QString> sectionCaptions;
        std::vector<bool> sectionVisible;
        for (const LayoutElement &element : section.elements) {
            sectionCaptions.push_back(element.caption);
            sectionVisible.push_back(element.visible);
        }
        captions.push_back(std::move(sectionCaptions));
        visible.push_back(std::move(sectionVisible));
    }
}

} // namespace qeb::report
