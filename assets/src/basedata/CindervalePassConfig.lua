local t={
		['1'] = {
		['id'] = 1,
		['icon'] = "-1",
		['recommendAbility'] = -1,
		['award'] = "-1",
		['monsterTeamId'] = -1,
	};
		['2'] = {
		['id'] = 2,
		['icon'] = "ui/resource/cards/card50011.png",
		['recommendAbility'] = 16000,
		['award'] = "1&2&10000;2&1002&2;1&3&40",
		['monsterTeamId'] = 1100101,
	};
		['3'] = {
		['id'] = 3,
		['icon'] = "ui/resource/cards/card50021.png",
		['recommendAbility'] = 24000,
		['award'] = "1&2&15000;2&1002&3;1&3&60",
		['monsterTeamId'] = 1100102,
	};
		['4'] = {
		['id'] = 4,
		['icon'] = "ui/resource/cards/card50031.png",
		['recommendAbility'] = 32000,
		['award'] = "1&2&20000;2&1002&4;1&3&80",
		['monsterTeamId'] = 1100103,
	};
		['5'] = {
		['id'] = 5,
		['icon'] = "ui/resource/cards/card50041.png",
		['recommendAbility'] = 40000,
		['award'] = "1&2&25000;2&1002&5;1&3&100",
		['monsterTeamId'] = 1100104,
	};
		['6'] = {
		['id'] = 6,
		['icon'] = "ui/resource/cards/card50051.png",
		['recommendAbility'] = 48000,
		['award'] = "1&2&30000;2&1002&6;1&3&120",
		['monsterTeamId'] = 1100105,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "CindervalePassConfig") .. tostring(key)) end})
return t