-- Office, counters, users, menus, rights and receipt books of the demo.
-- Passwords are md5 of the demo passwords as 32 lower-case hex digits.

INSERT INTO print_head (pnt_case, sno, head1, head2, print_desc, state_cd, rto_cd)
VALUES ('RCP', NULL, 'REGIONAL TRANSPORT OFFICE', 'KELMORE',
        'DROVANIA TRANSPORT DEPARTMENT', 'DV', 7);

-- Both counters open, the day begun today, 30 days' grace before penalty.
INSERT INTO tax_parameter (param_cd, amt_type, amount) VALUES
    (7777, 'Y', NULL),
    (8888, 'Y', NULL),
    (6666, to_char(current_date, 'DD-Mon-YYYY'), NULL),
    (9999, NULL, 30);

-- Version 1.0.0 has run against this database.
INSERT INTO tpx_kord_version (ver, ver_start_dt)
VALUES (100000000, date_trunc('day', localtimestamp) - interval '30 days');

INSERT INTO tpt_sequence (owner_id, fitness_id, draft_cd) VALUES (1000, 2000, 3000);

INSERT INTO role_master (roles, role_name) VALUES
    (1, 'ADMINISTRATION'),
    (2, 'CASH'),
    (3, 'REGISTRATION');

INSERT INTO menu_master (internal_name, menu_name, roles, parent_menu1, parent_menu2) VALUES
    ('USER_ADMIN', 'User Administration', 1, 'ADMIN', NULL),
    ('CASH_COUNTER', 'Cash Counter', 2, 'CASH', NULL),
    ('REGN_ENTRY', 'Registration Entry', 3, 'REGN', NULL),
    ('APPROVAL', 'Approval of Transactions', 3, 'REGN', 'REGN_ENTRY'),
    ('FITNESS', 'Fitness Inspection', 3, 'REGN', NULL);

INSERT INTO users (user_id, password, comments, approve, deal_cd, op_dt) VALUES
    ('ADMIN', md5('admin123'), 'SYSTEM ADMINISTRATOR', 'Y', 'ADMIN', current_date - 400),
    ('CASHIER1', md5('cash123'), 'ANIL KUMAR DAS', 'Y', 'ADMIN', current_date - 300),
    ('CASHIER2', md5('cash456'), 'RINA BORA', 'Y', 'ADMIN', current_date - 200),
    ('CLERK1', md5('clerk123'), 'MOHAN SAIKIA', 'Y', 'ADMIN', current_date - 300),
    ('MVI1', md5('mvi123'), 'PRATIM GOGOI', 'Y', 'ADMIN', current_date - 300),
    ('OLDUSER', md5('old123'), 'RETIRED OPERATOR', 'N', 'ADMIN', current_date - 900),
    ('NOPERM', md5('noperm123'), NULL, 'Y', 'ADMIN', current_date - 10);

-- NOPERM's only permission names a menu that no longer exists, so the
-- login query returns nothing for it.
INSERT INTO usr_permissions (user_id, internal_name, deal_cd, op_dt)
SELECT 'ADMIN', internal_name, 'ADMIN', current_date - 400 FROM menu_master
UNION ALL
SELECT u, m, 'ADMIN', current_date - 300
FROM (VALUES ('CASHIER1', 'CASH_COUNTER'), ('CASHIER2', 'CASH_COUNTER'),
             ('CLERK1', 'REGN_ENTRY'), ('CLERK1', 'APPROVAL'), ('MVI1', 'FITNESS'),
             ('OLDUSER', 'REGN_ENTRY'), ('NOPERM', 'RETIRED_MENU')) AS p (u, m);

INSERT INTO allusers (username, password, administrator, operator, registration, cash,
                      backlog, tax, permit, fitness, challan, certificates, statements, reports)
VALUES ('ADMIN', 'admin123', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y'),
       ('CASHIER1', 'cash123', 'N', 'N', 'N', 'Y', 'N', 'Y', 'N', 'N', 'N', 'N', 'N', 'N');

-- The menu catalogue as the program leaves it after its second connect.
INSERT INTO tpx_menu_master (slno, module, "desc") VALUES
    (1, 'New User', 'frmAuthentication'),
    (2, 'Fees Master', 'frmFeesMaster'),
    (3, 'Receipt  Master', 'frmReceiptMaster'),
    (4, 'RC Card Cash Receipt', 'frmCardcash'),
    (5, 'RC Card Info Modify', 'frmRCedit'),
    (6, 'RC Print Cancel', 'frmRCCancel'),
    (7, 'RC Card Collection (From Vendor)', 'frmCheckPrint'),
    (8, 'Receipts Skip', 'frmReceiptSkip'),
    (9, 'Modify Owner Info. (Regional Dorum)', 'frmUpdBody'),
    (10, 'Day Wise Approval Report', 'frmNewVehRpt'),
    (11, 'Vehicle Particulars (Regional Dorum)', 'frmRCprint'),
    (12, 'Registration Status (New Vehicle)', 'frmRCview'),
    (13, 'Receipt Status (New Vehicle)', 'frmRecpStatus'),
    (14, 'Modify Chassis No. (MVI)', 'frmMviCheckform'),
    (15, 'RC Card Receipt - Day Wise Report', 'frmReportRC'),
    (16, 'Fitness Report (Day wise)', 'frmFitnessInfo'),
    (17, 'RC Card Cash Receipt ( Reprint )', 'frmCardcashReprint'),
    (18, 'Activation Status', 'frmActivationStatus'),
    (19, 'Status And Delivery Of RC Card', 'frmStatus_Delivery'),
    (20, 'Arrear Tax Collection', 'frmArrearTax'),
    (21, 'Re-Print of Arrear Tax Receipt', 'frmTaxRePrint'),
    (22, 'Cancelletion Of  Arrear Tax Receipt', 'frmTaxCancel'),
    (23, 'Modify Tax Arrear Data', 'frmTaxModify'),
    (24, 'Day Wise Report (Arrear Tax)', 'frmTaxReport'),
    (25, 'Repush Data', 'frmDataRepush'),
    (26, 'Consolidated Report On Arrear Of Tax', 'frmConTaxRpt'),
    (27, 'Pre-Dorum Tax History', 'frmTaxHistory'),
    (28, 'Service Status', 'frmServiceStatus'),
    (29, 'Duplicate Chassis Checking', 'frmindate'),
    (30, 'Diff. of One Time-Life Time Tax', 'frmLifetimeTax2Wheelers'),
    (31, 'Cancel-Diff. of One Time- Life Time Tax', 'frmCancelDiffOneTime2Lifetime'),
    (32, 'Report on Life Time Tax Arrear', 'frmDiffLifetimeReport'),
    (33, 'Duplicate of Tax Token', 'frmDuplicateTax'),
    (34, 'Enforcement - Officer Add / Update', 'frmEnfOfficerInit'),
    (35, 'Monitor User Activity', 'frmAB'),
    (36, 'Enforcement - Group wise Report', 'frmEnfGrRpt'),
    (40, 'Collection Of Additional Arrear Tax', 'frmAddTax'),
    (41, 'Daily Report on Additional Tax Arrear', 'frmAddArrTaxrpt'),
    (42, 'Dorum Service Tool (Registered Veh.)', 'frmDorumService'),
    (43, 'Tax Status', 'frmTaxStatus'),
    (44, 'Duplicate Engine Checking', 'frmEngineInfo'),
    (45, 'Query with Name', 'frmNameInfo'),
    (46, 'Query with Address', 'frmAddressInfo'),
    (48, 'Report on Tax Clear', 'frmRDTax'),
    (49, 'Tax Receipt Cancel Report', 'frmCanlRcpt'),
    (50, 'Search for Tax Exemption', 'frmTaxClear'),
    (51, 'Tax Details(DORUM)', 'frmTaxDtls'),
    (52, 'Fitness Checked  By', 'frmFitChkByWhom'),
    (53, 'Misc Collection', 'frmArrearTaxCollection'),
    (54, 'Receipt Cancel (Misc. Collection)', 'frmTAXARREARCancel'),
    (55, 'Report On MISC. Collection', 'frmReportTAXARREAR'),
    (56, 'Enforcement - New Entry', 'frmEnforcementAct'),
    (57, 'Enforcement - Report on Periodical Collection', 'frmEnfRptPrdColl'),
    (58, 'Enforcement - Individual', 'frmReportEnforcement'),
    (59, 'Search by Eng. / Chasis', 'frmSr_Ch_Eng'),
    (60, 'Registration Status', 'frmRegnStatus'),
    (61, 'Refund Entry', 'FrmTaxrefund'),
    (62, 'Day wise New Regn Application', 'frmRecpCount'),
    (63, 'Enforcement - Dispose', 'frmEnfDispose'),
    (64, 'Enforcement - Collection', 'frmEnfFeeCollection'),
    (65, 'Enforcement - Receipt Cancel', 'frmEnfRcptCancel'),
    (66, 'Enforcement - Edit Entry(Before Payment)', 'frmEnfEdit'),
    (67, 'Periodical Cash Report', 'frmCashReport'),
    (68, 'Enforcement - User Wise Activity Report', 'frmEnfUsrRpt'),
    (69, 'Enforcement - All Cashier', 'frmReportEnforcementAllUsr'),
    (70, 'Smart Card Pushed/Activated Report', 'frmSmCrdPusActRpt'),
    (71, 'Date wise Report on Temp. Regn.', 'frmTempDtRpt'),
    (72, 'Monitor Tax Cancel Case', 'frmMonitorTaxCancel'),
    (73, 'Day Wise New Regn Aproval', 'frmDtRpt'),
    (74, 'Regn. Detalis (Black List)', 'frmOwnDtls'),
    (75, 'Change in Registration Data', 'frmOwner'),
    (76, 'Smart Card Status', 'frmVrfySCStat'),
    (77, 'Receipt Checking in MISC.', 'frmMISCRcptChk'),
    (78, 'Form Master', 'frmFormCd'),
    (79, 'Form Issue', 'frmFormIssue'),
    (80, 'Issue Cancelation', 'frmIssueCancel'),
    (81, 'Form Sales', 'frmSaleOfForms'),
    (82, 'Sale Form Cancel', 'frmSaleFormCancel'),
    (83, 'Daily Sales Report', NULL),
    (84, 'Daily Sales Report(All User)', NULL),
    (85, 'Forms Wise Daily Report', NULL),
    (86, 'User Wise Stock', NULL),
    (87, 'Enforcement - Edit Disposed Case', 'frmEnfEditAfterDisp'),
    (88, 'Enforcement - View Detail', 'frmEnfDTLS'),
    (89, 'Tax Pending Cases', 'frmTaxPending'),
    (90, 'DL Card Cash Receipt', 'frmPelorinFeesTemp'),
    (91, 'DL Print- Cancel', 'frmDLCancel'),
    (92, 'DL Reprint', 'frmDLReprint'),
    (93, 'DL Card Cash Receipt  For Re-print', 'frmCardcashPelorinReprint'),
    (94, 'DL Print Matching', 'frmCheckPrintPelorin'),
    (95, 'View of Old License', 'frmDLquery'),
    (96, '(MIS) Day Wise Report', 'frmDL40feesReport'),
    (97, 'Enforcement - Job Type structure', 'frmEnfTyStructure'),
    (98, 'MVI Master', 'frmMVIMaster'),
    (99, 'Revoke Info. For Reprint', 'frmRevokeData'),
    (100, 'Fee Receipt and Forms Count', 'frmFeeRcpCnt'),
    (101, 'Report on Collection of Fees', 'frmCollMVIFee'),
    (102, 'Pending Applications', 'frmPendingApp'),
    (119, 'NOC Information', 'frmNOCinf'),
    (120, 'Temporary Registration', 'frmTempReg'),
    (121, 'Report On Goods Permit', 'frmGoodsPermitReportShow'),
    (122, 'QEB Receipt Status', 'frmQEBReceiptStatus'),
    (123, 'Regn No Wise Fees Collection In Qeb', 'frmVehNoWiseFeeCollection'),
    (124, 'User wise Temp Fees Collection', 'frmUserWiseReport'),
    (126, 'Sale Intimation', 'frmSaleIntimationEntr'),
    (127, 'User wise menu access (DORUM)', 'frmUserAccess'),
    (128, 'Activation of Smart Cards', 'mnuSmartCards'),
    (129, 'Tax Refund', 'mnuTaxRefundReport'),
    (130, 'Enforcement - Categoty wise', 'frmEnfRptGroup'),
    (131, 'Enforcement - Approval of Entry', 'frmEnfApproval'),
    (132, 'Enforcement - Entry Cancelation', 'frmEnfCancel'),
    (133, 'Enforcement - Category wise Cumalative', 'frmRptDate'),
    (134, 'Audio Video Clearance', 'frmAudioVideoClearance'),
    (135, 'RC Reprint', 'frmRcReprint'),
    (136, 'Total Vehicles', 'frmRegRptSearch'),
    (137, 'Dynamic Query On Vehicles', 'frmDynamicRep'),
    (138, 'DL Receipt Master', 'frmDLReceiptMaster'),
    (139, 'Series Wise Approved', 'frmSeriesWiseRep'),
    (140, 'Registration No. tracker', 'frmRegNoTracker'),
    (141, 'Report On MISC. Colllection User wise', 'frmRepArTaxAllCashier'),
    (142, 'Menu Wise User  List (DORUM)', 'frmMenuWiseAccess'),
    (143, 'User wise Menu Access(Pelorin)', 'frmPelorinMenu'),
    (144, 'User Wise Menu Access (QEB)', 'frmQEBUserWiseAccess'),
    (145, 'Menu Wise User  List (QEB)', 'frmMenuWiseUserQEB'),
    (146, 'Replacement Details', 'frmReplaceDtls'),
    (147, 'Cancellation/Registration of Vehicle', 'frmRepCanReplce'),
    (148, 'Re-Assign Details', 'frmReAssingDtls'),
    (149, 'Calculate 15 yrs. from Reg. Date', 'frm15Completed'),
    (150, 'Enforcement - Print Receipt Cetificate', 'frmEnfPrintRcptCert'),
    (151, 'Tax Exemption for Auto/Taxi', 'frmTax'),
    (152, 'Tax Certificate for Auto/Taxi', 'frmPrintTaxCert'),
    (153, 'Report On Tax Examption for Auto/Taxi', 'frmReport'),
    (154, 'DL Card Fees Report', ' frmDL40feesReport'),
    (155, 'User Wise Report on Additional Arrear Tax Collection', 'frmAddArrTaxRptUserWise'),
    (156, 'Enforcement- Report on Periodical Collection(Date Wise Group Wise)', 'frmEnfRepGrpDate'),
    (157, 'Query On Diff. on One Time-Life Time Tax', 'frmQryOnLTT'),
    (158, 'Receipt Checking - Arrear of Tax', 'frmArTaxRcptChk'),
    (159, 'DL - Approval Pendeng (DL,RDL)', 'frmRepPendingDLRDL'),
    (160, 'Receipt Checking - Arrear of Additional Tax', 'frmRcptChkArATAX'),
    (161, 'Consolidated report on arrear of life time tax collection', 'frmConDiffLifetimeReport'),
    (162, 'Backlog Details - Regn. No. Wise', 'frmBacklogDtls'),
    (163, 'Backlog Details - Approved Cases', 'frmBacklogDtls'),
    (164, 'Backlog Details - Not Approved Cases', 'frmBacklogDtls'),
    (165, 'DL - Report on Non Professional and Professional DL', 'frmPL_NPL'),
    (166, 'RC Cancel Information', 'frmRcCancelInfo'),
    (167, 'Fitness Status', 'frmFitnessInformation'),
    (168, 'Approval of DL(User Wise)', 'frmDLApprovalReport'),
    (169, 'HSRP Flat File Generation', 'frmHSRPFlatFile'),
    (170, 'HSRP Data Upload', 'frmUpload'),
    (171, 'HSRP Flat file Regeneration', 'frmReGenHSRPFlatFile'),
    (172, 'Report Alteration of Vehicle', 'frmVehAlterReport'),
    (173, 'HSRP Report On Data Upload', 'frmHSRPQueryByRegn'),
    (174, 'BOT Report', 'frmReportBot'),
    (176, 'DL-Card Receipt Status', 'frmCardReceiptStatus'),
    (177, 'Periodical Approval (Service Wise)', 'frmDLPeriodicalApprove'),
    (178, 'Enforcement Performance Report', 'frmEnfPerformanceRep'),
    (181, 'Postal-Activation DateWise RC Address', 'frmRcActivationRpt'),
    (182, 'Postal-Approval DateWise RC Address', 'frmRcApprovalRpt'),
    (183, 'Postal-Activation DateWise DL Address', 'frmDlActivationRpt'),
    (184, 'Postal-Approval DateWise DL Address', 'frmDlApprovalRpt'),
    (185, 'Postal-Approval DateWise Permit Address', 'frmPermitPrint'),
    (186, 'Postal-Receipt no. wise Forwarding Letter print of RC', 'frmRcForwardingLtr'),
    (187, 'Postal-Forwarding Letter Gist Report of RC', 'frmRcPrintStatus'),
    (189, 'Postal-Forwarding Letter Gist Report of DL', 'frmDLFLetterPrintStatus'),
    (190, 'Postal-Receipt no. wise Forwarding Letter Print of Permit', 'frmPostalOfferLetter'),
    (191, 'Postal-Forwarding Letter Gist Report of Permit', 'frmPermitFLetterStatus'),
    (192, 'Postal-Receipt/Inward Checking for RC/DL/PERMIT', 'frmRcptChk'),
    (200, 'Postal-Entry Module of Return Card', 'frmCardReturn'),
    (201, 'Postal-Report on Return of Card', 'frmRptCardReturn'),
    (202, 'Fare Meter Information', 'frmFareMeterInfo'),
    (203, 'Report On Driving License By Driving School', 'frmDrivingSchoolReport'),
    (204, 'Vehicle Track Details', 'frmVehTrackDtls'),
    (205, 'Postal-Forwarding Letter Reprint', 'frmFltrReprint'),
    (214, 'Notice For Transport And Non Transport DL', 'frmDLNoticeTNT'),
    (226, 'HSRP Exemption', 'frmHSRPExempt'),
    (228, 'Head Wise Account Report', 'frmAccountHead'),
    (400, 'Upload Polution Data List', 'frmUploadCsvFilePl')
;

-- A row the program does not write and leaves alone: the office's catalogue carries the
-- transaction-wise collection report, so its hidden menu item can be granted.
INSERT INTO tpx_menu_master (slno, module, "desc") VALUES
    (217, 'Trans Wise Collection (DORUM)', 'frmUsrTransWise');

-- Rights: the administrator holds every catalogue serial, the cashiers the
-- desk items.
INSERT INTO tpx_carduser_master (usr, module, slno, usr_id)
SELECT 'ADMIN', module, slno, 'ADMIN' FROM tpx_menu_master;

INSERT INTO tpx_carduser_master (usr, module, slno, usr_id)
SELECT g.usr, m.module, m.slno, 'ADMIN'
FROM (VALUES ('CASHIER1', ARRAY[4, 15, 17, 20, 21, 24, 53, 55, 64, 81, 83, 90, 93, 96]),
             ('CASHIER2', ARRAY[4, 15, 17]),
             ('OLDUSER', ARRAY[15])) AS g (usr, serials)
JOIN tpx_menu_master m ON m.slno = ANY (g.serials);

-- Receipt books: CASHIER1 has a used-up book and a running one, ADMIN a
-- fresh one, CASHIER2 is at the last number of its book.
INSERT INTO tpx_carduserreceipt (slno, usr, book_no, start_no, end_no, current_no, status,
                                 issue_dt, usr_id) VALUES
    (1, 'CASHIER1', 'CB01', '0001', '0100', '0101', 'C', current_date - 60, 'ADMIN'),
    (2, 'CASHIER1', 'CB02', '0001', '0500', '0042', 'R', current_date - 20, 'ADMIN'),
    (3, 'ADMIN', 'AB01', '0001', '0100', '0001', 'R', current_date - 20, 'ADMIN'),
    (4, 'CASHIER2', 'CB03', '0001', '0050', '0050', 'R', current_date - 10, 'ADMIN');

INSERT INTO tpx_cardfeesmaster (slno, fees_desc, fees_amt, amt_word, status, usr_id, usr_dt) VALUES
    (1, 'RC CARD PRINT FEES', 50, 'Rs. Fifty Only /-', 'ACTIVE', 'ADMIN', current_date - 90),
    (2, 'DL Card Print Fees', 50, 'Rs. Fifty Only /-', 'ACTIVE', 'ADMIN', current_date - 90),
    (3, 'OLD RC CARD FEES', 40, 'RS. FORTY ONLY', 'PASSIVE', 'ADMIN', current_date - 900);
