-- Speed an office may add, and the benchmarks do: the "contains" searches on the register
-- (chassis, engine, name, first address line) find their rows through trigram indexes.
-- The extension ships with the server, and whoever may create in the database may make it
-- (the program's log-in may not). No result changes with it; without it each of these
-- searches reads the whole register.
CREATE EXTENSION IF NOT EXISTS pg_trgm;

CREATE INDEX IF NOT EXISTS owner_chasi_trgm_idx ON owner USING gin (chasi_no gin_trgm_ops);
CREATE INDEX IF NOT EXISTS owner_eng_trgm_idx ON owner USING gin (eng_no gin_trgm_ops);
CREATE INDEX IF NOT EXISTS owner_name_trgm_idx ON owner USING gin (o_name gin_trgm_ops);
CREATE INDEX IF NOT EXISTS owner_add1_trgm_idx ON owner USING gin (add1 gin_trgm_ops);
