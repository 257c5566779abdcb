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
		['icon'] = "ui/resource/cards/card1031.png",
		['recommendAbility'] = 58400,
		['award'] = "2&1165&1;2&1175&1;2&1185&1",
		['monsterTeamId'] = 1100101,
	};
		['3'] = {
		['id'] = 3,
		['icon'] = "ui/resource/cards/card2051.png",
		['recommendAbility'] = 116800,
		['award'] = "2&1165&1;2&1175&1;2&1185&1",
		['monsterTeamId'] = 1100102,
	};
		['4'] = {
		['id'] = 4,
		['icon'] = "ui/resource/cards/card3041.png",
		['recommendAbility'] = 204400,
		['award'] = "2&1165&1;2&1175&1;2&1185&1",
		['monsterTeamId'] = 1100103,
	};
		['5'] = {
		['id'] = 5,
		['icon'] = "ui/resource/cards/card4031.png",
		['recommendAbility'] = 321333,
		['award'] = "2&1165&1;2&1175&1;2&1185&1",
		['monsterTeamId'] = 1100104,
	};
		['6'] = {
		['id'] = 6,
		['icon'] = "ui/resource/cards/card5031.png",
		['recommendAbility'] = 467333,
		['award'] = "2&1165&1;2&1175&1;2&1185&1",
		['monsterTeamId'] = 1100105,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "CindervalePassConfig") .. tostring(key)) end})
return t