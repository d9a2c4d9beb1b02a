// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <limits>
#include <vector>

namespace qeb::report {

/// Places a report's bands, in order, onto pages: a band that does not fit
/// in what is left of the page starts the next one, and one taller than a
/// page's body is cut between its rows, what does not fit going on the next
/// page, never its last row alone where the row above fits the next page with
/// it; what overflows a page by little stays on it, the page printing shrunk
/// as far as every band on it allows. Page breaks before and after a band; a band
/// kept with its follower moves with it. A band that prints nothing never
/// starts a page: where it does not fit it is left out. The page header sits
/// at the top of every page's body, after the report header on the first
/// page. Pure arithmetic in twips, tested without a painter.
class Paginator
{
public:
    /// A place where a band may be cut between two of its rows.
    struct Split
    {
        /// What lies from here down (in the band) goes on the next page.
        int at = 0;
        /// How far down (in the band) what lies above it prints.
        int reach = 0;
    };

    struct Band
    {
        int height = 0;
        bool breakBefore = false;
        bool breakAfter = false;
        /// Never the last band of a page when a band follows it.
        bool keepWithNext = false;
        /// Puts nothing on paper (no text, rule, frame or image): it is blank space that
        /// neither counts as a page's content nor starts a page.
        bool printsNothing = false;
        /// Where the band may be cut when it is taller than what a page holds, in top order;
        /// without any it is never cut.
        std::vector<Split> splits = {};
        /// How far down what the band prints reaches, where it may be cut: the blank under it
        /// is no reason to cut the band, and may fall past the page's foot.
        int printedHeight = std::numeric_limits<int>::max();
        /// The least scale a page holding the band may print at (its texts readable): a band
        /// taller than a page whose rest overflows a page's body by little prints there, the
        /// page shrunk, as far as it and every band on the page allow, rather than be cut. 1:
        /// never shrunk.
        double leastScale = 1.0;
    };

    struct Placement
    {
        int band = 0;
        /// Where on the page the part placed starts.
        int top = 0;
        /// The part of the band placed: what lies from `from` up to `to` (the whole band
        /// unless it was cut).
        int from = 0;
        int to = std::numeric_limits<int>::max();
    };

    struct Page
    {
        /// Top of the page header (present on every page).
        int pageHeaderTop = 0;
        std::vector<Placement> bands;
        /// How far what the page holds reaches past the body's foot, where the rest of a band
        /// overflowed it by little: the page footer stands that much lower, and the page prints
        /// shrunk into its body.
        int overflow = 0;
    };

    /// bodyTop and bodyBottom bound the printable area between the top
    /// margin and the page footer.
    Paginator(int bodyTop, int bodyBottom, int pageHeaderHeight);

    /// When firstIsReportHeader, band 0 prints on the first page above the
    /// page header (alone on that page when it breaks after). Always returns
    /// at least one page.
    std::vector<Page> paginate(const std::vector<Band> &bands, bool firstIsReportHeader) const;

private:
    int m_bodyTop;
    int m_bodyBottom;
    int m_pageHeaderHeight;
};

} // namespace qeb::report
