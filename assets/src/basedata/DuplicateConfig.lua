local t={
		['1'] = {
		['id'] = 1,
		['baseDuplicateId'] = 1,
		['difficulty'] = 1,
		['needFight'] = 5000,
		['award'] = "1&2&20000;1&2&1000;2&1002&1;2&1003&1",
		['monsterTeamId'] = 1000101,
	};
		['2'] = {
		['id'] = 2,
		['baseDuplicateId'] = 1,
		['difficulty'] = 2,
		['needFight'] = 20000,
		['award'] = "1&2&40000;1&2&2000;2&1002&2;2&1003&1",
		['monsterTeamId'] = 1000102,
	};
		['3'] = {
		['id'] = 3,
		['baseDuplicateId'] = 1,
		['difficulty'] = 3,
		['needFight'] = 50000,
		['award'] = "1&2&60000;1&2&3000;2&1002&3;2&1003&1",
		['monsterTeamId'] = 1000103,
	};
		['4'] = {
		['id'] = 4,
		['baseDuplicateId'] = 1,
		['difficulty'] = 4,
		['needFight'] = 100000,
		['award'] = "1&2&80000;1&2&4000;2&1002&4;2&1003&1",
		['monsterTeamId'] = 1000104,
	};
		['5'] = {
		['id'] = 5,
		['baseDuplicateId'] = 1,
		['difficulty'] = 5,
		['needFight'] = 200000,
		['award'] = "1&2&100000;1&2&5000;2&1002&5;2&1003&1",
		['monsterTeamId'] = 1000105,
	};
		['6'] = {
		['id'] = 6,
		['baseDuplicateId'] = 2,
		['difficulty'] = 1,
		['needFight'] = 5000,
		['award'] = "2&1001&5;1&2&1000;2&1002&1;2&1003&1",
		['monsterTeamId'] = 1000201,
	};
		['7'] = {
		['id'] = 7,
		['baseDuplicateId'] = 2,
		['difficulty'] = 2,
		['needFight'] = 20000,
		['award'] = "2&1001&10;1&2&2000;2&1002&2;2&1003&1",
		['monsterTeamId'] = 1000202,
	};
		['8'] = {
		['id'] = 8,
		['baseDuplicateId'] = 2,
		['difficulty'] = 3,
		['needFight'] = 50000,
		['award'] = "2&1001&15;1&2&3000;2&1002&3;2&1003&1",
		['monsterTeamId'] = 1000203,
	};
		['9'] = {
		['id'] = 9,
		['baseDuplicateId'] = 2,
		['difficulty'] = 4,
		['needFight'] = 100000,
		['award'] = "2&1001&20;1&2&4000;2&1002&4;2&1003&1",
		['monsterTeamId'] = 1000204,
	};
		['10'] = {
		['id'] = 10,
		['baseDuplicateId'] = 2,
		['difficulty'] = 5,
		['needFight'] = 200000,
		['award'] = "2&1001&25;1&2&5000;2&1002&5;2&1003&1",
		['monsterTeamId'] = 1000205,
	};
		['11'] = {
		['id'] = 11,
		['baseDuplicateId'] = 3,
		['difficulty'] = 1,
		['needFight'] = 5000,
		['award'] = "7&101&2;1&2&1000;2&1002&1;2&1003&1",
		['monsterTeamId'] = 1000301,
	};
		['12'] = {
		['id'] = 12,
		['baseDuplicateId'] = 3,
		['difficulty'] = 2,
		['needFight'] = 20000,
		['award'] = "7&201&4;1&2&2000;2&1002&2;2&1003&1",
		['monsterTeamId'] = 1000302,
	};
		['13'] = {
		['id'] = 13,
		['baseDuplicateId'] = 3,
		['difficulty'] = 3,
		['needFight'] = 50000,
		['award'] = "7&301&6;1&2&3000;2&1002&3;2&1003&1",
		['monsterTeamId'] = 1000303,
	};
		['14'] = {
		['id'] = 14,
		['baseDuplicateId'] = 3,
		['difficulty'] = 4,
		['needFight'] = 100000,
		['award'] = "7&401&8;1&2&4000;2&1002&4;2&1003&1",
		['monsterTeamId'] = 1000304,
	};
		['15'] = {
		['id'] = 15,
		['baseDuplicateId'] = 3,
		['difficulty'] = 5,
		['needFight'] = 200000,
		['award'] = "7&501&10;1&2&5000;2&1002&5;2&1003&1",
		['monsterTeamId'] = 1000305,
	};
		['16'] = {
		['id'] = 16,
		['baseDuplicateId'] = 4,
		['difficulty'] = 1,
		['needFight'] = 5000,
		['award'] = "2&1106&1;1&2&1000;2&1002&1;2&1003&1",
		['monsterTeamId'] = 1000401,
	};
		['17'] = {
		['id'] = 17,
		['baseDuplicateId'] = 4,
		['difficulty'] = 2,
		['needFight'] = 20000,
		['award'] = "2&1107&2;1&2&2000;2&1002&2;2&1003&1",
		['monsterTeamId'] = 1000402,
	};
		['18'] = {
		['id'] = 18,
		['baseDuplicateId'] = 4,
		['difficulty'] = 3,
		['needFight'] = 50000,
		['award'] = "2&1108&3;1&2&3000;2&1002&3;2&1003&1",
		['monsterTeamId'] = 1000403,
	};
		['19'] = {
		['id'] = 19,
		['baseDuplicateId'] = 4,
		['difficulty'] = 4,
		['needFight'] = 100000,
		['award'] = "2&1109&4;1&2&4000;2&1002&4;2&1003&1",
		['monsterTeamId'] = 1000404,
	};
		['20'] = {
		['id'] = 20,
		['baseDuplicateId'] = 4,
		['difficulty'] = 5,
		['needFight'] = 200000,
		['award'] = "2&1110&5;1&2&5000;2&1002&5;2&1003&1",
		['monsterTeamId'] = 1000405,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "DuplicateConfig") .. tostring(key)) end})
return t