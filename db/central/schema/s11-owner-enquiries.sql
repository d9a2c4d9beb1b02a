-- Vehicle and owner enquiries: the change history of owner rows, the series
-- master with its special and fancy numbers, black-list codes, replacements,
-- NOC certificates and the columns the enquiries read of shared tables.
-- Shared tables are created if missing and widened column by column.

-- owner_admin keeps owner's columns in owner's order. Its own columns, which the
-- history windows read (the reason, who changed the record, when, and what), follow the
-- last of owner's: s18-registration.sql adds them.
ALTER TABLE owner ADD COLUMN IF NOT EXISTS rcpt_no varchar(15);
ALTER TABLE owner_admin ADD COLUMN IF NOT EXISTS rcpt_no varchar(15);

CREATE INDEX IF NOT EXISTS owner_chasi_idx ON owner (chasi_no);
CREATE INDEX IF NOT EXISTS owner_eng_idx ON owner (eng_no);
-- The series of a registration number: its first six characters, trimmed.
CREATE INDEX IF NOT EXISTS owner_series_idx ON owner (btrim(substr(regn_no, 1, 6)));
CREATE INDEX IF NOT EXISTS owner_admin_op_dt_idx ON owner_admin (op_dt);

-- Series master: the first four characters of a running series, the letters
-- after them and the series' current number.
CREATE TABLE IF NOT EXISTS up_mast (
    seri  varchar(4),
    alpha varchar(2),
    num   numeric(4)
);
ALTER TABLE up_mast
    ADD COLUMN IF NOT EXISTS seri  varchar(4),
    ADD COLUMN IF NOT EXISTS alpha varchar(2),
    ADD COLUMN IF NOT EXISTS num   numeric(4);
CREATE INDEX IF NOT EXISTS up_mast_seri_idx ON up_mast (seri, alpha);

-- Special numbers withheld from ordinary allotment.
CREATE TABLE IF NOT EXISTS block_veh (
    regn_no varchar(10)
);
CREATE INDEX IF NOT EXISTS block_veh_series_idx ON block_veh (btrim(substr(regn_no, 1, 6)));

-- Fancy numbers booked by applicants, with their fee.
CREATE TABLE IF NOT EXISTS fancy_register (
    regn_no varchar(10)
);
ALTER TABLE fancy_register
    ADD COLUMN IF NOT EXISTS regn_no varchar(10),
    ADD COLUMN IF NOT EXISTS recp_no varchar(11),
    ADD COLUMN IF NOT EXISTS recp_dt timestamp(0),
    ADD COLUMN IF NOT EXISTS amount  numeric(12,2),
    ADD COLUMN IF NOT EXISTS deal_cd varchar(10);
CREATE INDEX IF NOT EXISTS fancy_register_regn_idx ON fancy_register (regn_no varchar_pattern_ops);
CREATE INDEX IF NOT EXISTS fancy_register_series_idx
    ON fancy_register (btrim(substr(regn_no, 1, 6)));

-- The complaint types of the black list.
CREATE TABLE IF NOT EXISTS black_list_cd (
    complain_type numeric(3) PRIMARY KEY,
    complain_desc varchar(100)
);

-- Re-assignment of a registration number.
ALTER TABLE re_assign
    ADD COLUMN IF NOT EXISTS old_regn_no varchar(10),
    ADD COLUMN IF NOT EXISTS op_dt       timestamp(0),
    ADD COLUMN IF NOT EXISTS deal_cd     varchar(10),
    ADD COLUMN IF NOT EXISTS reason      varchar(100);
CREATE INDEX IF NOT EXISTS re_assign_new_idx ON re_assign (new_regn_no);
CREATE INDEX IF NOT EXISTS re_assign_old_idx ON re_assign (old_regn_no);

-- Replacement (conversion) of a vehicle's number.
CREATE TABLE IF NOT EXISTS veh_conversion (
    new_regn_no varchar(10)
);
ALTER TABLE veh_conversion
    ADD COLUMN IF NOT EXISTS new_regn_no varchar(10),
    ADD COLUMN IF NOT EXISTS old_regn_no varchar(10),
    ADD COLUMN IF NOT EXISTS conv_dt     timestamp(0),
    ADD COLUMN IF NOT EXISTS perm_ref_no varchar(20),
    ADD COLUMN IF NOT EXISTS perm_dt     timestamp(0),
    ADD COLUMN IF NOT EXISTS perm_by     varchar(50),
    ADD COLUMN IF NOT EXISTS deal_cd     varchar(10),
    ADD COLUMN IF NOT EXISTS op_dt       timestamp(0);
CREATE INDEX IF NOT EXISTS veh_conversion_new_idx ON veh_conversion (new_regn_no);
CREATE INDEX IF NOT EXISTS veh_conversion_old_idx ON veh_conversion (old_regn_no);

-- Vehicles that left on a no-objection certificate, and the certificates.
CREATE TABLE IF NOT EXISTS owner_noc (
    regn_no varchar(10)
);
ALTER TABLE owner_noc
    ADD COLUMN IF NOT EXISTS regn_no  varchar(10),
    ADD COLUMN IF NOT EXISTS o_name   varchar(50),
    ADD COLUMN IF NOT EXISTS regn_dt  timestamp(0),
    ADD COLUMN IF NOT EXISTS vh_class varchar(3);
CREATE INDEX IF NOT EXISTS owner_noc_regn_idx ON owner_noc (regn_no);

CREATE TABLE IF NOT EXISTS noc (
    regn_no varchar(10)
);
ALTER TABLE noc
    ADD COLUMN IF NOT EXISTS regn_no  varchar(10),
    ADD COLUMN IF NOT EXISTS noc_no   varchar(20),
    ADD COLUMN IF NOT EXISTS noc_dat  timestamp(0),
    ADD COLUMN IF NOT EXISTS stat_to  varchar(30),
    ADD COLUMN IF NOT EXISTS rto_to   varchar(50),
    ADD COLUMN IF NOT EXISTS ncbr_ref varchar(30),
    ADD COLUMN IF NOT EXISTS dsp_no   varchar(20);
CREATE INDEX IF NOT EXISTS noc_regn_idx ON noc (regn_no);

-- Road-tax receipt lines: the vehicle and the date the tax is paid up to.
CREATE TABLE IF NOT EXISTS rd_tax (recp_no varchar(11));
ALTER TABLE rd_tax
    ADD COLUMN IF NOT EXISTS r_reg_no varchar(10),
    ADD COLUMN IF NOT EXISTS tax_upto timestamp(0);
CREATE INDEX IF NOT EXISTS rd_tax_regn_idx ON rd_tax (r_reg_no);

-- Tax clearances: issuing authority, remark and purpose.
ALTER TABLE tax_clear
    ADD COLUMN IF NOT EXISTS iss_auth varchar(30),
    ADD COLUMN IF NOT EXISTS remark   varchar(100),
    ADD COLUMN IF NOT EXISTS pur_cd   numeric(3);
