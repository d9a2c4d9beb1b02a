// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QWidget>

namespace qeb::report {

class RenderedDocument;

/// One page of a rendered document on screen, at a zoom factor.
class PreviewPageView : public QWidget
{
    Q_OBJECT
public:
    PreviewPageView(const RenderedDocument &doc, QWidget *parent = nullptr);

    void setPage(int page);
    int page() const { return m_page; }
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize pageSizeOnScreen() const;

    const RenderedDocument &m_doc;
    int m_page = 1;
    double m_zoom = 1.0;
};

} // namespace qeb::report
