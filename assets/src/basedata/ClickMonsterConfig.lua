local t={
		['1'] = {
		['id'] = 1,
		['name'] = "哥布林",
		['icon'] = "ui/resource/cards/card60011.png",
		['maxHp'] = 1000,
		['randomId'] = "5101;5201",
	};
		['2'] = {
		['id'] = 2,
		['name'] = "食人魔",
		['icon'] = "ui/resource/cards/card60021.png",
		['maxHp'] = 4000,
		['randomId'] = "5102;5202",
	};
		['3'] = {
		['id'] = 3,
		['name'] = "石巨人",
		['icon'] = "ui/resource/cards/card60031.png",
		['maxHp'] = 9000,
		['randomId'] = "5103;5203",
	};
		['4'] = {
		['id'] = 4,
		['name'] = "炎魔领主",
		['icon'] = "ui/resource/cards/card70011.png",
		['maxHp'] = 16000,
		['randomId'] = "5104;5204",
	};
		['5'] = {
		['id'] = 5,
		['name'] = "深渊魔龙",
		['icon'] = "ui/resource/cards/card50051.png",
		['maxHp'] = 25000,
		['randomId'] = "5105;5205",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "ClickMonsterConfig") .. tostring(key)) end})
return t