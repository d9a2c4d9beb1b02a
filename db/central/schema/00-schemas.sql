-- Schemas of the systems that share the database with the vehicle system
-- (whose tables stay in public): the licence system and the card vendor.
CREATE SCHEMA pelorin;
CREATE SCHEMA eltra;
