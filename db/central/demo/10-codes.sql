-- Code tables of the vehicle system. Written so that it can run again
-- (the scale generator includes this file too): the tables keep no key, so
-- each code is inserted only when it is missing.

INSERT INTO fuel (code, descp)
SELECT v.code, v.descp FROM (VALUES
    ('1', 'PETROL'),
    ('2', 'DIESEL'),
    ('3', 'CNG'),
    ('4', 'ELECTRIC'),
    ('5', 'LPG')
) AS v (code, descp)
WHERE NOT EXISTS (SELECT 1 FROM fuel t WHERE t.code = v.code);

INSERT INTO maker (m_code, m_name)
SELECT v.m_code, v.m_name FROM (VALUES
    ('101', 'ORVANE MOTORS'),
    ('102', 'KESTREL AUTO'),
    ('103', 'TALMIR VEHICLES'),
    ('104', 'BRISCO TWO WHEELERS'),
    ('105', 'HALDEN TRUCKS'),
    ('106', 'NORVIK BUS AND COACH'),
    ('107', 'SEVRAN ELECTRIC'),
    ('108', 'PELLOW TRACTORS')
) AS v (m_code, m_name)
WHERE NOT EXISTS (SELECT 1 FROM maker t WHERE t.m_code = v.m_code);

-- 119 and 104 are the classes whose card shows no fuel.
INSERT INTO vhclass_cd (class_cd, cl_desc)
SELECT v.class_cd, v.cl_desc FROM (VALUES
    ('1', 'MOTOR CYCLE'),
    ('2', 'SCOOTER'),
    ('3', 'MOTOR CAR'),
    ('4', 'JEEP'),
    ('5', 'MOPED'),
    ('6', 'MOTOR CYCLE WITH SIDE CAR'),
    ('7', 'GOODS CARRIER'),
    ('8', 'BUS'),
    ('9', 'MOTOR CAB'),
    ('104', 'TRAILER'),
    ('119', 'E-RICKSHAW')
) AS v (class_cd, cl_desc)
WHERE NOT EXISTS (SELECT 1 FROM vhclass_cd t WHERE t.class_cd = v.class_cd);

INSERT INTO transaction_mast (pur_cd, a_desc)
SELECT v.pur_cd, v.a_desc FROM (VALUES
    (9, 'RE-REGISTRATION'),
    (11, 'CHANGE OF ADDRESS'),
    (19, 'NEW REGISTRATION'),
    (20, 'RENEWAL OF RC'),
    (29, 'DUPLICATE RC'),
    (39, 'TRANSFER OF OWNERSHIP'),
    (49, 'CONVERSION OF VEHICLE'),
    (50, 'HYPOTHECATION ADDITION'),
    (51, 'HYPOTHECATION TERMINATION'),
    (54, 'CHANGE OF ADDRESS IN RC'),
    (55, 'ALTERATION OF VEHICLE'),
    (81, 'AUDIO CLEARANCE'),
    (82, 'VIDEO CLEARANCE'),
    (99, 'SERVICE FEE'),
    (100, 'TRANSACTION FEE'),
    (151, 'CESS'),
    (200, 'POSTAL FEE')
) AS v (pur_cd, a_desc)
WHERE NOT EXISTS (SELECT 1 FROM transaction_mast t WHERE t.pur_cd = v.pur_cd);
