-- Vehicle system: users, their menus, office settings and counters.

CREATE TABLE users (
    user_id       varchar(10) PRIMARY KEY,
    password      varchar(32),              -- md5 of the password, 32 lower-case hex digits
    comments      varchar(100),             -- the user's full name
    approve       varchar(1),
    deal_cd       varchar(10),
    op_dt         timestamp(0),
    close_cash    varchar(1),
    close_cash_dt timestamp(0)
);

CREATE TABLE menu_master (
    internal_name varchar(50) PRIMARY KEY,
    menu_name     varchar(100),
    roles         numeric(3),
    parent_menu1  varchar(50),
    parent_menu2  varchar(50)
);

CREATE TABLE usr_permissions (
    user_id       varchar(10),
    internal_name varchar(50),
    deal_cd       varchar(10),
    op_dt         timestamp(0)
);
CREATE INDEX usr_permissions_user_idx ON usr_permissions (user_id);

CREATE TABLE role_master (
    roles     numeric(3),
    role_name varchar(50)
);

-- Older rights table: clear-text password and one Y/N column per right.
CREATE TABLE allusers (
    username      varchar(10) PRIMARY KEY,
    password      varchar(50),
    administrator varchar(1),
    operator      varchar(1),
    registration  varchar(1),
    cash          varchar(1),
    backlog       varchar(1),
    tax           varchar(1),
    permit        varchar(1),
    fitness       varchar(1),
    challan       varchar(1),
    certificates  varchar(1),
    statements    varchar(1),
    reports       varchar(1)
);

CREATE TABLE user_reopen (
    user_id   varchar(10),
    reopen_dt timestamp(0),
    reason    varchar(100),
    reopen_by varchar(10)
);

-- Counter switches (7777 tax, 8888 fee, 6666 day begun as 'DD-Mon-YYYY')
-- and the road-tax engine's parameters.
CREATE TABLE tax_parameter (
    param_cd numeric(5) PRIMARY KEY,
    amt_type varchar(20),
    amount   numeric(12,2)
);

CREATE TABLE print_head (
    pnt_case   varchar(5),
    sno        numeric(3),
    head1      varchar(100),
    head2      varchar(100),
    print_desc varchar(100),
    state_cd   varchar(2),
    rto_cd     numeric(4)
);

-- One row: the last number given out of each kind.
CREATE TABLE tpt_sequence (
    owner_id   numeric(10),
    fitness_id numeric(10),
    draft_cd   numeric(10)
);

-- Daily collection statement (one row per head and section of a period).
CREATE TABLE daily_rep (
    srl_no       numeric(3),
    recp_dt_from timestamp(0),
    recp_dt_to   timestamp(0),
    sec          varchar(2),
    deal_cd      varchar(10),
    fee_tax      numeric(14,2),
    fine         numeric(14,2),
    service_fee  numeric(14,2)
);
