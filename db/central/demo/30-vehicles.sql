-- A few hundred vehicles in every state of the card desk's receipt check,
-- made by the scale generator with the demo's key prefix D.
\set vehicles 300
\set keyprefix D
\ir ../scale/generate.sql
\unset vehicles
\unset keyprefix
