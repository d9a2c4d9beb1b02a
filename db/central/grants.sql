-- Who may do what in a demo, test or benchmark database, or in an office's database whose
-- central systems own their tables (docs/LOGINS.md). Run by the server's superuser in the
-- database once its files are loaded (scripts/load-central.sh), and again by ./run on a
-- database made by an older version; running it twice changes nothing.
--   psql -d DBNAME -v u=APPLICATION_ROLE [-v du=LICENCE_ROLE] [-v ls=LICENCE_SCHEMA]
--        -f db/central/grants.sql
--
-- The application role owns the tables it loaded and those its upkeep creates at connect,
-- since the upkeep adds and re-types their columns. It owns neither the database nor any
-- schema, and it may create objects only where the upkeep creates its tables: in public and
-- in the licence schema (pelorin unless ls names another). Every other schema it only uses.
-- Tables another role owns (a central system's log-in) in the schemas the program names it
-- may read and write; their owners stay as they are.
--
-- Whoever may create in a schema can put a function there that another log-in picks up
-- through its search path. The program's sessions on other log-ins (the role administration)
-- therefore look names up in the server's catalogue alone.
\set ON_ERROR_STOP 1
\if :{?ls}
\else
\set ls pelorin
\endif
-- The superuser runs this where the application role may create: names are looked up in the
-- server's catalogue alone, so nothing the role put in a schema (a function or an operator
-- that fits a call better than the catalogue's own) runs with the superuser's rights. The
-- program's tables are therefore named with their schema.
SET search_path = pg_catalog, pg_temp;

SELECT format('ALTER DATABASE %I OWNER TO %I', current_database(), current_user) \gexec
-- The loading lets the role create the schemas of the files; that ends here.
SELECT format('REVOKE CREATE ON DATABASE %I FROM %I', current_database(), :'u') \gexec

-- Schemas made while loading (or by an older version) go to the superuser.
SELECT format('ALTER SCHEMA %I OWNER TO %I', nspname, current_user)
FROM pg_namespace
WHERE nspowner = (SELECT oid FROM pg_roles WHERE rolname = :'u') \gexec

SELECT format('REVOKE CREATE ON SCHEMA %I FROM PUBLIC, %I', nspname, :'u'),
       format('GRANT USAGE ON SCHEMA %I TO %I', nspname, :'u')
FROM pg_namespace
WHERE nspname !~ '^pg_' AND nspname <> 'information_schema' \gexec

-- Where the upkeep at connect creates its own tables.
SELECT format('GRANT CREATE ON SCHEMA public, %I TO %I', :'ls', :'u') \gexec

-- What the program reads and writes of the tables others own.
SELECT format('GRANT SELECT, INSERT, UPDATE, DELETE ON %I.%I TO %I', n.nspname, c.relname, :'u')
FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
WHERE c.relkind IN ('r', 'p', 'v', 'm', 'f') AND c.relowner <> (SELECT oid FROM pg_roles WHERE rolname = :'u')
  AND n.nspname IN ('public', :'ls', 'pelorin', 'pelorinkms', 'rto', 'tempreg', 'eltra',
                    'dorumconv') \gexec

-- The licence-only logon's log-in (the licence system's, LICENCE_ROLE) creates nothing here; in
-- an office's database it may own its schema and tables. Its connection runs the upkeep, which writes the fee heads, the card fee and the
-- menu catalogue when they are not as the program keeps them, and its main window reads the
-- office heading. The tables' columns are the program's own log-in's to bring up to date.
\if :{?du}
SELECT format('GRANT SELECT, INSERT, UPDATE, DELETE ON public.tpx_misc_cd, public.tpx_menu_master'
              ' TO %I', :'du'),
       format('GRANT SELECT, UPDATE ON public.tpx_cardfeesmaster TO %I', :'du'),
       format('GRANT SELECT ON public.print_head TO %I', :'du') \gexec
\endif
