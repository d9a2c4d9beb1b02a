// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/MenuCatalogue.h"

#include "platform/ui/Messages.h"

#include <QHash>
#include <QSet>

namespace qeb::shell {

// Holds the main window's menu as one flat, ordered table and answers lookups on it. buildMenu
// writes each line through menu, item or sep, which start a small builder; chained calls add the
// window, gates, show mode and error box, and the builder turns into a MenuEntry when the table
// takes it. MenuCatalogue keeps the finished table, and its lookups go from a serial to an entry
// or gather the window names. No entry names its parent: nesting is told by order and level alone,
// so moving a line can move it to another submenu.
QString titleText(Title title)
{
    // Two outcomes only: Title::Qeb gives the main window's title, and every other value falls
    // through to the application's. A new Title value would need its own case here, or its
    // messages would carry the application title.
    return title == Title::Qeb ? ui::kMainWindowTitle : ui::kApplicationTitle;
}

// The key joins control name and index because several entries share one control name: "scstat"
// with index 76 gives "scstat(76)" and with index 77 gives "scstat(77)", while "mnu2" without an
// index stays "mnu2". Separators written as sep(2) have no name and no index, so their key is
// empty and does not tell them apart.
QString MenuEntry::key() const
{
    // The control name is filled in before the index, so a name must not itself hold a percent
    // sign followed by a digit: the second arg would take it for a place marker.
    return hasIndex() ? QStringLiteral("%1(%2)").arg(control).arg(index) : control;
}

namespace {

// Lies outside the indexes used in the table, which are all positive. It belongs to the index
// argument only; the serial has its own value for "none", which is 0.
constexpr int N = -1; // no index

/// Builds one entry with chained settings, so the table below stays one line per entry.
struct E
{
    // The entry under construction. make fills the fields that every line states, and the chained
    // calls change the rest; whatever no call touches keeps MenuEntry's default. Each setter
    // returns the same builder, so the order of the calls matters only where two of them write the
    // same field or add a gate.
    MenuEntry e;

    // Sets the flag and nothing else. A hidden entry is still found by entryForSerial, and its
    // window is still listed by windowNames, so neither lookup can be used to tell what the user
    // sees.
    E &hidden() { e.hidden = true; return *this; }
    // Sets action and window together, since windowNames takes a window only from an entry whose
    // action is OpenWindow. The name is kept whole, including a part after a colon:
    // "frmRptDate:EnfGrWise" and "frmRptDate:CategoryWiseCumalative" count as two different
    // windows there.
    E &win(const char *window)
    {
        e.action = Action::OpenWindow;
        e.window = QString::fromLatin1(window);
        return *this;
    }
    // Needed only on lines that depart from MenuEntry's default show mode; there is no setter for
    // the way back.
    E &modeless() { e.show = ShowMode::Modeless; return *this; }
    // Adds to the gates rather than replacing them, and keeps the order of the calls. "DL Card
    // Cash Receipt" therefore carries DlSchema titled Qeb first and DlReceiptBook titled App
    // second. The title belongs to the line, not to the gate: TaxCounterClosed is titled App for
    // "Arrear Tax Collection" but Qeb for "Receipt Cancel (Misc. Collection)".
    E &gate(Gate g, Title t = Title::App) { e.gates.append({g, t}); return *this; }
    // Replaces the box, unlike gate, which adds: with two calls on one line the last would win.
    E &error(ErrorBox box) { e.error = box; return *this; }
    // For the items whose caption must not be copied to the window: "User Access", "Receipt
    // Status" and "Form Master". All other lines leave the flag at its default.
    E &keepCaption() { e.copyCaption = false; return *this; }
    // Left comes first, then top: at(3000, 2000) on "Approval of Enforcement Entry" is stored as x
    // 3000 and y 2000. The numbers are kept as written, with no conversion here, so a new line
    // must use the same unit as the present ones.
    E &at(int left, int top)
    {
        e.position = QPoint(left, top);
        return *this;
    }
    // Three items open the one window frmBacklogDtls and are told apart by this number: 1 for
    // "Regn.No. Case", 2 for "Approved Case" and 3 for "Not Approved Case". The window name alone
    // is therefore not enough to know which of them was chosen.
    E &backlog(int mode) { e.backlogMode = mode; return *this; }
    // Used by a single line, "Day Wise New Regn Aproval"; the flag stands beside the error box
    // setting and does not change it.
    E &retry() { e.retryOnError = true; return *this; }
    // For entries that do something other than open a window: the two sales reports, the stock
    // report and Exit. The window name stays empty on those lines. Chained after win it would
    // overwrite the action but leave the window name behind, so a line uses one or the other.
    E &act(Action a) { e.action = a; return *this; }
    // Must stay an implicit conversion: the table in buildMenu is a list of MenuEntry, and this is
    // what lets a line end after its last setting without a closing call. It returns a copy, so
    // the temporary builder can be destroyed once the table is made.
    operator MenuEntry() const { return e; }
};

// The one place where the fields common to menus, items and separators are filled. Index and
// serial are both int and stand on either side of the caption, so swapping them compiles without
// complaint. In item(2, "scstat", 77, "Fitness Status", 167) the index is 77 and the serial is
// 167.
E make(EntryKind kind, int level, const char *control, int index, const char *caption,
       int serial)
{
    E x;
    x.e.kind = kind;
    x.e.level = level;
    // Control names and captions are read as Latin-1. The present texts are plain ASCII; a caption
    // with characters beyond Latin-1 would come out wrong and needs another conversion.
    x.e.control = QString::fromLatin1(control);
    x.e.index = index;
    x.e.caption = QString::fromLatin1(caption);
    x.e.serial = serial;
    return x;
}

// The serial defaults to 0, meaning that no serial leads to this menu. The number before the
// caption is the index and is easily mistaken for it: "Forms" has index 202 and serial 0, while
// serial 202 belongs to the item "Fare Meter No". "Backlog Details" is a menu that does have a
// serial, 125.
E menu(int level, const char *control, int index, const char *caption, int serial = 0)
{
    return make(EntryKind::Menu, level, control, index, caption, serial);
}

// The serial has no default here, so each item line has to state it, with 0 written out where the
// item has none, as for "Exit".
E item(int level, const char *control, int index, const char *caption, int serial)
{
    return make(EntryKind::Item, level, control, index, caption, serial);
}

// A separator has an empty caption and serial 0, so entryForSerial cannot return one. It may share
// a control name with items and then takes an index of its own: "rmas" is the item at index 3 and
// the separator at index 4. Name and index may both be left out.
E sep(int level, const char *control = "", int index = N)
{
    return make(EntryKind::Separator, level, control, index, "", 0);
}

// Shorthands for the gate titles the items use.
constexpr Title Q = Title::Qeb;
// App is also what gate uses when no title is given, so writing A only makes the choice visible on
// the line; leaving it out gives the same entry.
constexpr Title A = Title::App;

// Lists the entries from top to bottom as the menu reads. Level 0 is the menu bar, and a deeper
// entry belongs to the nearest menu above it with a smaller level: "nusr" at level 2 is under
// "masrc" at level 1, which is under "rc" at level 0. A new item needs a serial that no other line
// uses, because the serial lookup keeps one entry for each number.
QVector<MenuEntry> buildMenu()
{
    // One line traced: "Misc Collection" starts as an item at level 2 with control "aotc", index
    // 53 and serial 53. hidden sets its flag, win makes it open frmArrearTaxCollection, and the
    // two gate calls append TaxCounterClosed and then FeeCounterClosed, both titled App. Its key
    // is then "aotc(53)", and entryForSerial(53) leads back to it.
    return {
        // Registration Certificate
        menu(0, "rc", N, "Registration Certificate"),
        menu(1, "masrc", N, "Master"),
        item(2, "nusr", 1, "New User", 1).hidden().win("frmAuthentication"),
        sep(2, "mnu2"),
        item(2, "rmas", 3, "Receipt Master", 3).hidden().win("frmReceiptMaster"),
        sep(2, "rmas", 4),
        menu(1, "rcc", N, "RC Card"),
        item(2, "rccash", 4, "RC Card Cash Receipt", 4).hidden().win("frmCardcash")
            .gate(Gate::RcReceiptBook),
        sep(2, "rccash", 5),
        item(2, "rcedit", 5, "RC Card Info Modify", 5).hidden().win("frmRCedit"),
        sep(2, "rcedit", 6),
        item(2, "rccancel", 6, "RC Print Cancel", 6).hidden().win("frmRCCancel"),
        sep(2, "rccancel", 7),
        item(2, "rccrfr", 17, "RC Card Cash Receipt ( Reprint )", 17).hidden()
            .win("frmCardcashReprint").gate(Gate::RcReceiptBook),
        menu(1, "rca", N, "RC Admin"),
        item(2, "rcpm", 7, "RC Card Collection (From Vendor)", 7).hidden().win("frmCheckPrint"),
        sep(2, "mnu11"),
        item(2, "rifr", 99, "Revoke Info. For Reprint", 99).hidden().win("frmRevokeData"),
        sep(1, "MNU12"),
        menu(1, "dwr", N, "MIS"),
        item(2, "rrrcc", 15, "RC Card Receipt - Day Wise Report", 15).hidden().win("frmReportRC"),
        item(1, "mnuRcCancel", N, "RC Cancel Information", 166).hidden()
            .win("frmRcCancelInfo").modeless(),

        // Regional Dorum
        menu(0, "rv", N, "Regional Dorum"),
        menu(1, "mod", N, "Modify ").hidden(),
        item(2, "moi", 9, "Modify Owner Info. (Regional Dorum)", 9).hidden().win("frmUpdBody")
            .error(ErrorBox::CriticalApp),
        sep(2, "MNU13"),
        item(2, "mcnmvi", 14, "Modify Chassis No.(MVI)", 14).hidden().win("frmMviCheckform"),
        sep(1, "mnu14"),
        item(1, "mnuSaleIntimation", 126, "Sale Intimation", 126).hidden()
            .win("frmSaleIntimationEntr"),
        sep(1, "mnuSaleIntSeperator"),
        item(1, "mnuAudioVideo", 134, "Audio Video Clearance", 134).hidden()
            .win("frmAudioVideoClearance").modeless(),
        item(1, "mnuRCReprint", 135, "RC Reprint", 135).hidden().win("frmRCReprint").modeless(),
        sep(1, "mnuAudioVideoSep"),
        menu(1, "sta", N, "Status"),
        item(2, "nrs", 12, "Registration Status (New Vehicle)", 12).hidden().win("frmRCview"),
        sep(2, "mnu15"),
        item(2, "rsfnv", 13, "Receipts Status (New Vehicle)", 13).hidden().win("frmRecpStatus"),
        sep(2, "mnu16"),
        item(2, "mnuTaxStatus", 43, "Tax Status", 43).hidden().win("frmTaxStatus"),
        sep(2, "mnu17").hidden(),
        item(2, "serst", 28, "Service Status", 28).hidden().win("frmServiceStatus"),
        sep(2, "mnu18"),
        item(2, "scstat", 76, "Smart Card Status", 76).hidden().win("frmVrfySCStat").modeless(),
        item(2, "scstat", 77, "Fitness Status", 167).hidden().win("frmFitnessInformation")
            .modeless(),
        sep(1, "mnu20"),
        menu(1, "aroftax", N, "Arrear Of Tax"),
        item(2, "tc", 20, "Arrear Tax Collection", 20).hidden().win("frmArrearTax")
            .gate(Gate::TaxCounterClosed, A),
        sep(2, "mnu21"),
        item(2, "rpotc", 21, "Re-Print Of Arrear Tax Receipt", 21).hidden().win("frmTaxRePrint")
            .gate(Gate::TaxCounterClosed, A),
        sep(2, "mnu22"),
        item(2, "cotr", 22, "Cancelletion Of Arrear Tax Receipt", 22).hidden()
            .win("frmTaxCancel").gate(Gate::TaxCounterClosed, A),
        sep(2, "mnu23"),
        item(2, "mad", 23, "Modify Tax Arrear Data", 23).hidden().win("frmTaxModify"),
        sep(2, "mnu24"),
        item(2, "taxhistory", 27, "Tax History", 27).hidden().win("frmTaxHistory"),
        sep(2, "mnu25"),
        item(2, "dwra", 24, "Day Wise Report (Arrear Tax)", 24).hidden().win("frmTaxReport")
            .error(ErrorBox::CriticalApp),
        sep(2, "mnu26"),
        item(2, "croaot", 26, "Consolidated Report On Arrear Of Tax", 26).hidden()
            .win("frmConTaxRpt"),
        item(2, "croaot", 27, "Receipt Checking - Arrear of Tax", 158).hidden()
            .win("frmArTaxRcptChk"),
        sep(1, "mnu27"),
        menu(1, "mnuLifetime", N, "Lifetime Tax"),
        item(2, "mnudiff", 30, "Diff. of One Time-Life Time Tax", 30).hidden()
            .win("frmLifetimeTax2Wheelers").gate(Gate::TaxCounterFlag, A),
        item(2, "mnudiff", 31, "Receipt Check - Diff. of One Time life time tax", 0).hidden()
            .win("frmRcptChkDifOTLTT"),
        sep(2, "mnu28"),
        item(2, "mnuDiffLifeCancel", 31, "Cancel-Diff. of One Time- Life Time Tax", 31).hidden()
            .win("frmCancelDiffOneTime2Lifetime"),
        sep(2, "mnu29"),
        item(2, "mnuInd", 32, "Report on Life Time Tax Arrear", 32).hidden()
            .win("frmDiffLifetimeReport"),
        item(2, "mnuInd", 33, "Query on Diff. one time-lifetime tax", 157).hidden()
            .win("frmQryOnLTT"),
        item(2, "mnuInd", 34, "Consolidated report on life arrear tax collection", 161).hidden()
            .win("frmConDiffLifetimeReport"),
        sep(1, "mnu30"),
        menu(1, "rpt", N, "Report"),
        item(2, "nvr", 10, "Day Wise Approval Report", 10).hidden().win("frmNewVehRpt"),
        item(2, "mnuApprovalPending", 218, "Approval Pending", 218).hidden()
            .win("frmApprovalPending"),
        item(2, "twcv", 186, "Trans Wise Collection (DORUM)", 217).hidden()
            .win("frmUsrTransWise"),
        item(2, "tveh", 136, "Total Vehicle", 136).hidden().win("frmRegRptSearch").modeless(),
        item(2, "tveh", 137, "Dynamic Query On Vehicles", 137).hidden().win("frmDynamicRep")
            .modeless(),
        item(2, "tveh", 138, "Series Wise Transaction Approved", 139).hidden()
            .win("frmSeriesWiseRep").modeless(),
        item(2, "tveh", 139, "Cancellation/Replacement of Vehicle", 147).hidden()
            .win("frmRepCanReplce").modeless(),
        item(2, "tveh", 140, "Calculate 15 years", 149).hidden().win("frm15Completed")
            .modeless(),
        item(2, "drce", 11, "Vehicle Particulars (Regional Dorum)", 11).hidden()
            .win("frmRCprint"),
        item(2, "fitinfo", 16, "Fitness Report (Day wise)", 16).hidden().win("frmFitnessInfo"),
        sep(2, "mnu33"),
        item(2, "rcactst", 18, "Activation Status", 18).hidden().win("frmActivationStatus"),
        item(2, "rcactst", 19, "Fancy Registration No. Tracking", 140).hidden()
            .win("frmRegNoTracker"),
        sep(2, "mnu34"),
        item(2, "sadorc", 19, "Status And Delivery Of RC Card", 19).hidden()
            .win("frmStatus_Delivery"),
        sep(2, "mnu35"),
        item(2, "rd", 25, "Repush Data", 25).hidden().win("frmDataRepush").modeless(),
        sep(2, "mnu36"),
        item(2, "mnuCashReport", 67, "Periodical Cash Report", 67).hidden().win("frmCashReport")
            .modeless(),
        item(2, "mnuHwar", 228, "Head Wise Account Report", 228).hidden().win("frmAccountHead")
            .modeless(),
        item(2, "mtcc", 72, "Monitor Tax Cancel Case", 72).hidden().win("frmMonitorTaxCancel")
            .error(ErrorBox::CriticalApp),
        sep(2, "mnu38"),
        item(2, "scpar", 70, "Smart Card Pushed/Activated Report", 70).hidden()
            .win("frmSmCrdPusActRpt"),
        sep(2, "mnu100"),
        item(2, "tpend", 89, "Tax Pending Cases", 89).hidden().win("frmTaxPending").modeless(),
        sep(2, "mn1"),
        item(2, "frfc", 100, "Fee Receipt and Forms Count", 100).hidden().win("frmFeeRcpCnt"),
        item(2, "frfc", 101, "BOT Report", 174).hidden().win("frmReportBot"),
        sep(2, "mnu00001"),
        item(2, "rcollMVIfee", 101, "Report on Collection of Fees", 101).hidden()
            .win("frmCollMVIFee"),
        sep(2, "mnu00002"),
        item(2, "pendapp", 102, "Pending Applications", 102).hidden().win("frmPendingApp"),
        sep(2, "mnuSepUsrAcc"),
        // The window keeps its own caption while shown: the item's caption reaches it only
        // after it has closed, when nothing shows it.
        item(2, "mnuUserAccess", 127, "User Access", 127).hidden().win("frmUserAccess")
            .at(4000, 4000).keepCaption(),
        item(2, "mnuUserAccess", 128, "Menu Access", 142).hidden().win("frmMenuWiseAccess"),
        item(2, "mnuUserAccess", 129, "User wise Pelorin Menu Access", 143).hidden()
            .win("frmPelorinMenu").gate(Gate::DlSchema, Q),
        item(2, "mnuUserAccess", 130, "User Wise Menu Access (QEB)", 144).hidden()
            .win("frmQEBUserWiseAccess"),
        item(2, "mnuUserAccess", 131, "Menu Wise User List (QEB)", 145).hidden()
            .win("frmMenuWiseUserQEB"),
        sep(2, "mnuSepSmartCard"),
        item(2, "mnuSmartCards", 128, "Activation of Smart Cards", 128).hidden()
            .win("frmSmartCardReport").modeless().at(3000, 4000),
        item(1, "mnuDuplicate", 33, "&Duplicate of Tax Token", 33).hidden()
            .win("frmDuplicateTax"),
        menu(1, "mnuAddArr", N, "Arrear of Additional Ta&x"),
        item(2, "mnuCollectAddTax", 40, "&Collection Of Arrear on Additional Tax", 40).hidden()
            .win("frmArrearAddTax"),
        item(2, "mnuCollectAddTax", 41, "Receipt Checking - Arrear of Additional Tax", 160)
            .hidden().win("frmRcptChkArATAX"),
        sep(2, "mnu39"),
        item(2, "mnuDailyRptAddTax", 41, "Day Wise Report (Arrear Additional Tax)", 41).hidden()
            .win("frmAddArrTaxRpt").modeless(),
        item(2, "mnuDailyRptAddTax", 42, "Daily Report on Additional Tax Arrear (User Wise)", 155)
            .hidden().win("frmAddArrTaxRptUserWise"),
        sep(1, "mnu40"),
        menu(1, "aot", N, "MISC. COLLECTION"),
        item(2, "aotc", 53, "Misc Collection", 53).hidden().win("frmArrearTaxCollection")
            .gate(Gate::TaxCounterClosed, A).gate(Gate::FeeCounterClosed, A),
        sep(2, "mnu41"),
        item(2, "rcaot", 54, "Receipt Cancel (Misc. Collection)", 54).hidden()
            .win("frmTAXARREARCancel").gate(Gate::TaxCounterClosed, Q),
        sep(2, "mnu42"),
        item(2, "roaotc", 55, "Report On MISC. Collection", 55).hidden()
            .win("frmReportTAXARREAR"),
        item(2, "roaotc", 56, "Report On MISC. Colllection User wise", 141).hidden()
            .win("frmRepArTaxAllCashier"),
        sep(2, "mnu75"),
        item(2, "rcptchk", 77, "Receipt Checking in MISC.", 77).hidden().win("frmMISCRcptChk"),
        sep(1, "mnu1238"),
        item(1, "mnuQuery", 35, "Monitor User Activity", 35).hidden().win("frmQuery").modeless(),
        item(1, "srno", 8, "Receipts Skip", 8).hidden().win("frmReceiptSkip"),

        // Query
        menu(0, "rs", N, "&Query"),
        item(1, "dec", 44, "Duplicate Engine Checking", 44).hidden().win("frmEngineInfo"),
        sep(1, "mnu43"),
        item(1, "dcc", 29, "Duplicate Chassis Checking", 29).hidden().win("frmindate"),
        sep(1, "mnu44"),
        item(1, "qwn", 45, "Query with Name", 45).hidden().win("frmNameInfo").modeless(),
        sep(1, "mnu45"),
        item(1, "qwa", 46, "Query with Address", 46).hidden().win("frmAddressInfo"),
        sep(1, "mnu46"),
        item(1, "sbec", 59, "Search by Eng. / Chasis", 59).hidden().win("frmSr_Ch_Eng"),
        sep(1, "mnu47"),
        item(1, "regst", 60, "Registration Status", 60).hidden().win("frmRegnStatus").modeless(),
        sep(1, "mnu48"),
        item(1, "dwnra", 62, "Day wise New Regn Application", 62).hidden().win("frmRecpCount")
            .modeless(),
        sep(1, "mnu49"),
        item(1, "daydtls", 73, "Day Wise New Regn Aproval", 73).hidden().win("frmDtRpt")
            .modeless().retry(),
        sep(1, "mnu50"),
        item(1, "dtc", 48, "Daywise Report (Tax Clear)", 48).hidden().win("frmRDTax").modeless(),
        sep(1, "mnu51"),
        item(1, "rcr", 49, "Tax Receipt Cancel Report", 49).hidden().win("frmCanlRcpt")
            .modeless(),
        sep(1, "mnu52"),
        item(1, "ste", 50, "Search for Tax Exemption", 50).hidden().win("frmTaxClear")
            .modeless(),
        sep(1, "mnu53"),
        item(1, "rdbl", 74, "Regn. Detalis (Black List)", 74).hidden().win("frmOwnDtls")
            .modeless(),
        sep(1, "mnu54"),
        item(1, "td", 51, "Tax Details", 51).hidden().win("frmTaxDtls").modeless(),
        sep(1, "mnu56"),
        menu(1, "chrgn", 75, "Change in Registration Data", 75).hidden(),
        item(2, "mnuChRData", 1, "Change in Registration Data (Old Data)", 0).win("frmOwnerOld"),
        item(2, "mnuChRData", 2, "Change in Registration Data (New Data)", 0).win("frmOwner"),
        sep(1, "mnu57"),
        item(1, "fckb", 52, "Fitness Checked  By", 52).hidden().win("frmFitChkByWhom"),
        sep(1, "mnu1234"),
        item(1, "nocinf", 119, "NOC Information", 119).hidden().win("frmNOCinf")
            .error(ErrorBox::CriticalApp),
        sep(1, "mnu12345"),
        menu(1, "bkdtls", 125, "Backlog Details", 125),
        item(2, "rncase", N, "Regn.No. Case", 162).hidden().win("frmBacklogDtls").backlog(1),
        sep(2, "mnu1235"),
        item(2, "aCase", N, "Approved Case", 163).hidden().win("frmBacklogDtls").backlog(2),
        sep(2, "mnu1236"),
        item(2, "naCase", N, "Not Approved Case", 164).hidden().win("frmBacklogDtls").backlog(3)
            .error(ErrorBox::CriticalApp),
        item(1, "rassdtls", 127, "Re-Assign Details", 148).hidden().win("frmReAssingDtls"),
        item(1, "rassdtls", 128, "Replacement Details", 146).hidden().win("frmReplaceDtls"),
        item(1, "rassdtls", 129, "Fare Meter No", 202).hidden().win("frmFareMeterInfo"),
        item(1, "rassdtls", 130, "Vehicle Track Details", 204).win("frmVehTrackDtls"),

        // ReportMisc
        menu(0, "mnuReg", N, "ReportMisc"),
        item(1, "mnuTempTaxCol", 121, "Report On Godds Permit", 121).hidden()
            .win("frmGoodsPermitReportShow"),
        menu(1, "mnuReport", N, "QEB Receipt Status /Report"),
        item(2, "mnuTempRegbf", 122, "Receipt Status", 122).hidden().win("frmQEBReceiptStatus")
            .keepCaption(),
        sep(2),
        item(2, "mnuRegnNoWiseFeesColQeb", 123, "Regn No Wise Fees Collection In Qeb", 123)
            .hidden().win("frmVehNoWiseFeeCollection"),
        sep(2),
        item(2, "mnuHSRPExempt", 226, "HSRP Exempt", 226).hidden().win("frmHSRPExempt")
            .error(ErrorBox::PlainApp),

        // Enforcement
        menu(0, "mnuEnforcement", 200, "Enforcement"),
        item(1, "updl", 400, "Upload Polution Data List", 400).hidden()
            .win("frmUploadCsvFilePl"),
        menu(1, "MenuEnf", N, "Enforcement Data Entry"),
        item(2, "sldt", 56, "New Entry", 56).hidden().win("frmEnforcementAct"),
        sep(2, "mnuSepApprov"),
        item(2, "mnuApprovedEnfEntry", 131, "Approval of Enforcement Entry", 131).hidden()
            .win("frmEnfApproval").modeless().at(3000, 2000),
        sep(2, "mnuSepEnfCan"),
        item(2, "mnuEnfCancel", 132, "Enforcement Entry Cancelation", 132).hidden()
            .win("frmEnfCancel").modeless().at(3000, 2000),
        sep(2, "mnu64"),
        item(2, "sledt", 66, "Edit Enforcement Entry - Before Payment", 66).hidden()
            .win("frmEnfEdit"),
        sep(2, "mnu81").hidden(),
        item(2, "eddispcs", 87, "Edit Enforcement Entry - Disposed Case", 87).hidden()
            .win("frmEnfEditAfterDisp"),
        sep(1, "mnu65"),
        item(1, "enfOffAdUpd", 34, "Enforcement Officer Add / Update", 34).hidden()
            .win("frmEnfOfficerInit").modeless(),
        sep(1, "mnu1237"),
        item(1, "enfdtls", 88, "Enforcement Details", 88).hidden().win("frmEnfDTLS"),
        item(1, "enfdtls", 89, "Print Receipt Certificate", 150).hidden()
            .win("frmEnfPrintRcptCert"),
        sep(1, "mnu99"),
        item(1, "ropc", 57, "Report on Periodical Collection", 57).hidden()
            .win("frmEnfRptPrdColl"),
        item(1, "ropc", 58,
             "Enforcement report on Periodical collection (Date wise Group wise)", 156)
            .hidden().win("frmEnfRepGrpDate"),
        item(1, "ropc", 59, "Enforcement Performance Report", 178).hidden()
            .win("frmEnfPerformanceRep"),
        sep(1, "mnu66"),
        item(1, "uwr", 68, "User Wise Enforcement Activity Report", 68).hidden()
            .win("frmEnfUsrRpt").modeless(),
        item(1, "mnuCategotyEnfActRpt", 36, "Group Wise Enforcement Activity Report", 36)
            .hidden().win("frmEnfGrRpt").modeless(),
        sep(1, "mnu67", 1000),
        menu(1, "r", N, "Report on Enforcement"),
        item(2, "rptone", 58, "Individual", 58).hidden().win("frmReportEnforcement"),
        item(2, "rptenfallch", 69, "All Cashier", 69).hidden().win("frmReportEnforcementAllUsr"),
        item(2, "mnuGroupWise", 130, "Categoty wise", 130).hidden().win("frmRptDate:EnfGrWise")
            .modeless(),
        item(2, "mnuCatWiseCumalative", 133, "Category wise cumalative", 133).hidden()
            .win("frmRptDate:CategoryWiseCumalative"),
        sep(2, "mnu68"),
        item(1, "enfcoll", 64, "Enforcement Collection", 64).hidden().win("frmEnfFeeCollection")
            .gate(Gate::DayBegun, Q).gate(Gate::FeeCounterOpen, Q),
        sep(1, "mnu69"),
        item(1, "rccan", 65, "Enforcement Receipt Cancel", 65).hidden().win("frmEnfRcptCancel")
            .gate(Gate::DayBegun, A).gate(Gate::FeeCounterOpen, A)
            .error(ErrorBox::CriticalApp),
        sep(1, "mnu70"),
        item(1, "enfdisp", 63, "Enforcement Dispose", 63).hidden().win("frmEnfDispose"),

        // Tax Refund
        menu(0, "taxRef", 201, "Tax Refund"),
        item(1, "refEntr", 61, "Refund Entry", 61).hidden().win("FrmTaxrefund"),
        sep(1, "mnuSepTaxRefund"),
        item(1, "mnuTaxRefundReport", 129, "Tax Refund", 129).hidden()
            .win("frmTaxRefundReport").modeless().at(3000, 4000),
        sep(1, "mnu72"),
        item(1, "txrefqry", N, "Tax Refund Query", 0).hidden(),
        sep(1, "mnu73").hidden(),
        item(1, "txrefst", N, "Tax Refund Statement", 0).hidden(),
        sep(1, "mnu74").hidden(),
        item(1, "refcoll", N, "Refund Collection", 0).hidden(),

        // Forms
        menu(0, "frm", 202, "Forms"),
        item(1, "mnuFormMst", 78, "Form Master", 78).hidden().win("frmFormCd").keepCaption(),
        item(1, "mnuFormIssue", 79, "Form Issue", 79).hidden().win("frmFormIssue"),
        item(1, "mnuIssueCancel", 80, "Issue Cancelation", 80).hidden().win("frmIssueCancel"),
        item(1, "mnuFormSales", 81, "Form Sales", 81).hidden().win("frmSaleOfForms"),
        item(1, "mnuSaleFormCancel", 82, "Sale Form Cancel", 82).hidden()
            .win("frmSaleFormCancel"),
        menu(1, "rpt1", N, "Report"),
        item(2, "mnuDailySalesReport", 83, "Daily Sales Report", 83).hidden()
            .act(Action::DailySalesReport),
        item(2, "mnuAllUserSalesReport", 84, "Daily Sales Report(All User)", 0).hidden()
            .act(Action::AllUserSalesReport).error(ErrorBox::CriticalApp),
        item(2, "mnuFormWiseDailyReport", 85, "Forms Wise Daily Report", 0).hidden(),
        item(2, "mnuUserWiseStock", 86, "User Wise Stock", 86).act(Action::UserWiseStockReport)
            .error(ErrorBox::PlainApp),

        // DL Card: every item behind the licence schema gate
        menu(0, "dl", N, "DL Card"),
        menu(1, "ccdl", N, "DL Card"),
        item(2, "dlccr", 90, "DL Card Cash Receipt", 90).hidden().win("frmPelorinFeesTemp")
            .gate(Gate::DlSchema, Q).gate(Gate::DlReceiptBook),
        sep(2, "mnu120"),
        item(2, "dlpc", 91, "DL Print- Cancel", 91).hidden().win("frmDLCancel")
            .gate(Gate::DlSchema, Q),
        sep(2, "mnu121"),
        item(2, "dlrepr", 92, "DL Reprint", 92).hidden().win("frmDLReprint")
            .gate(Gate::DlSchema, Q),
        sep(2, "mnu122"),
        item(2, "dlccrfrp", 93, "DL Card Cash Receipt  For Re-print", 93).hidden()
            .win("frmCardcashPelorinReprint").gate(Gate::DlSchema, Q).gate(Gate::DlReceiptBook),
        sep(1, "MNU123"),
        menu(1, "dla", N, "DL Admin"),
        item(2, "dlpm", 94, "DL Print Matching", 94).hidden().win("frmCheckPrintPelorin")
            .gate(Gate::DlSchema, Q),
        sep(2, "mnu124"),
        item(2, "dlquery", 95, "View of Old License", 95).hidden().win("frmDLquery")
            .gate(Gate::DlSchema, Q),
        item(2, "dlquery", 96, "DL Receipt Master", 138).hidden().win("frmDLReceiptMaster")
            .gate(Gate::DlSchema, Q),
        menu(1, "misdl", N, "MIS"),
        item(2, "rpdl", 96, "Day Wise Report", 96).hidden().win("frmDL40feesReport")
            .gate(Gate::DlSchema, Q),
        sep(2, "rpdl", 97),
        item(2, "rpdl", 98, "DL Fees Collection", 154).hidden().win("frmDL40feesReport")
            .gate(Gate::DlSchema, Q),
        item(2, "rpdl", 99, "DL - Approval Pendeng (DL,RDL)", 159).hidden()
            .win("frmRepPendingDLRDL").gate(Gate::DlSchema, Q),
        item(2, "rpdl", 100, "Report on Non Professional and Professional DL", 165).hidden()
            .win("frmPL_NPL").gate(Gate::DlSchema, Q),
        sep(2, "rpdl", 101),
        item(2, "rpdl", 102, "Approval of DL(User Wise)", 168).hidden()
            .win("frmDLApprovalReport").gate(Gate::DlSchema, Q),
        item(2, "rpdl", 103, "DL Card Receipt Status", 176).hidden()
            .win("frmCardReceiptStatus").gate(Gate::DlSchema, Q),
        item(2, "rpdl", 104, "Periodical Approval (Service Wise)", 177).hidden()
            .win("frmDLPeriodicalApprove").gate(Gate::DlSchema, Q),
        item(2, "rpdl", 105, "Report On Driving License By Driving School", 203).hidden()
            .win("frmDrivingSchoolReport").gate(Gate::DlSchema, Q),
        item(2, "rpdl", 106, "Report On DL Backlog", 212).hidden().win("frmOldDLSearch")
            .gate(Gate::DlSchema, Q),
        item(2, "rpdl", 107, "Verification Notice For PL NPL", 214).hidden()
            .win("frmDLNoticeTNT").gate(Gate::DlSchema, Q),
        item(2, "rpdl", 108, "Driving License Status Log", 216).hidden()
            .win("frmDLActivationLog").gate(Gate::DlSchema, Q),
        item(2, "rpdl", 229, "Day Wise Application For Lerner License", 0).win("frmLernerLcApp")
            .gate(Gate::DlSchema, Q),
        item(2, "rpdl", 230, "Day  Wise Approval for Lerner License", 0).win("frmAppvfLL")
            .gate(Gate::DlSchema, Q),

        item(0, "exit", N, "Exit", 0).act(Action::Exit),
    };
}

} // namespace

// The table is built in full here. entryForSerial hands out pointers into m_entries and keeps
// positions in it, so the vector must not grow, shrink or be reordered afterwards.
MenuCatalogue::MenuCatalogue()
    : m_entries(buildMenu())
{
}

// The table is built on the first call, and later calls return the same object. The reference is
// const and stays good until the program exits, so callers may keep it, and the entry pointers got
// through it, without owning anything.
const MenuCatalogue &MenuCatalogue::instance()
{
    static const MenuCatalogue catalogue;
    return catalogue;
}

// Turns a serial, such as one in a user's grants, into its menu entry. The result is null for a
// serial that no line has, so callers must test it before use. Serial and index are different
// numbers: 167 gives "Fitness Status", whose index is 77, while serial 77 gives "Receipt Checking
// in MISC.".
const MenuEntry *MenuCatalogue::entryForSerial(int serial) const
{
    // Built once, on the first call, from the object that call is made on, and then shared by
    // every MenuCatalogue object. That holds because each object gets its table from the same
    // buildMenu, so positions agree between them. Positions are stored rather than pointers, which
    // keeps the map independent of the object that filled it.
    static const QHash<int, int> bySerial = [this] {
        QHash<int, int> map;
        for (int i = 0; i < m_entries.size(); ++i) {
            // Serial 0 stands for "none" and is shared by many entries, so it is left out: asking
            // for 0 gives null, not some arbitrary separator. For positive serials insert
            // replaces, so if two lines had the same one, the later line would be the one found.
            if (m_entries[i].serial > 0)
                map.insert(m_entries[i].serial, i);
        }
        return map;
    }();
    // The iterator tells a missing serial from position 0. Reading the map with value() would give
    // 0 for an unknown serial, and that is the position of the first entry, the "Registration
    // Certificate" menu.
    const auto it = bySerial.constFind(serial);
    return it == bySerial.constEnd() ? nullptr : &m_entries[*it];
}

// Gathers each window name once, in the order in which the menu first mentions it.
// frmDL40feesReport is opened by serials 96 and 154 but appears once, at the place of 96. Windows
// opened only by other code, outside this table, are not included.
QStringList MenuCatalogue::windowNames() const
{
    QStringList names;
    // The set answers quickly whether a name was already taken but has no order of its own; the
    // list keeps the menu's order. Both must be filled together.
    QSet<QString> seen;
    for (const MenuEntry &e : m_entries) {
        // The action is tested as well as the name, so menus, separators and the report items,
        // whose window name is empty, add no blank name to the list.
        if (e.action == Action::OpenWindow && !seen.contains(e.window)) {
            seen.insert(e.window);
            names.append(e.window);
        }
    }
    return names;
}

} // namespace qeb::shell
