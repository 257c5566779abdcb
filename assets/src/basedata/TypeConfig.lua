local t={
		['0'] = {
		['id'] = 0,
		['linkConfig'] = "",
		['showOrder'] = 0,
		['name'] = "无",
	};
		['-2'] = {
		['id'] = -2,
		['linkConfig'] = "",
		['showOrder'] = 0,
		['name'] = "数值",
	};
		['-1'] = {
		['id'] = -1,
		['linkConfig'] = "RandomRuleConfig",
		['showOrder'] = 0,
		['name'] = "随机",
	};
		['1'] = {
		['id'] = 1,
		['linkConfig'] = "MoneyConfig",
		['showOrder'] = 0,
		['name'] = "货币",
	};
		['2'] = {
		['id'] = 2,
		['linkConfig'] = "OutfitConfig",
		['showOrder'] = 1,
		['name'] = "道具",
	};
		['3'] = {
		['id'] = 3,
		['linkConfig'] = "EquipConfig",
		['showOrder'] = 2,
		['name'] = "装备",
	};
		['4'] = {
		['id'] = 4,
		['linkConfig'] = "MonsterConfig",
		['showOrder'] = 3,
		['name'] = "怪兽",
	};
		['5'] = {
		['id'] = 5,
		['linkConfig'] = "ChipConfig",
		['showOrder'] = 4,
		['name'] = "芯片",
	};
		['6'] = {
		['id'] = 6,
		['linkConfig'] = "FruitConfig",
		['showOrder'] = 0,
		['name'] = "果实",
	};
		['7'] = {
		['id'] = 7,
		['linkConfig'] = "FruitMaterialConfig",
		['showOrder'] = 5,
		['name'] = "食材",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "TypeConfig") .. tostring(key)) end})
return t