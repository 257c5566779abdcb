local t={
		['1'] = {
		['id'] = 1,
		['name'] = "钻石",
		['icon'] = "",
		['intro'] = "",
		['star'] = 1,
	};
		['2'] = {
		['id'] = 2,
		['name'] = "金币",
		['icon'] = "",
		['intro'] = "",
		['star'] = 1,
	};
		['3'] = {
		['id'] = 3,
		['name'] = "魂玉",
		['icon'] = "",
		['intro'] = "",
		['star'] = 1,
	};
		['4'] = {
		['id'] = 4,
		['name'] = "体力",
		['icon'] = "",
		['intro'] = "",
		['star'] = 1,
	};
		['5'] = {
		['id'] = 5,
		['name'] = "经验",
		['icon'] = "",
		['intro'] = "",
		['star'] = 1,
	};
		['6'] = {
		['id'] = 6,
		['name'] = "神魂",
		['icon'] = "",
		['intro'] = "",
		['star'] = 1,
	};
		['7'] = {
		['id'] = 7,
		['name'] = "斩杀次数",
		['icon'] = "",
		['intro'] = "",
		['star'] = 1,
	};
		['8'] = {
		['id'] = 8,
		['name'] = "挑战次数",
		['icon'] = "",
		['intro'] = "",
		['star'] = 1,
	};
		['9'] = {
		['id'] = 9,
		['name'] = "跨服挑战次数",
		['icon'] = "",
		['intro'] = "",
		['star'] = 1,
	};
		['10'] = {
		['id'] = 10,
		['name'] = "公会贡献",
		['icon'] = "",
		['intro'] = "",
		['star'] = 1,
	};
		['11'] = {
		['id'] = 11,
		['name'] = "活跃币",
		['icon'] = "",
		['intro'] = "",
		['star'] = 1,
	};
		['12'] = {
		['id'] = 12,
		['name'] = "万能碎片",
		['icon'] = "",
		['intro'] = "",
		['star'] = 1,
	};
		['13'] = {
		['id'] = 13,
		['name'] = "VIP经验",
		['icon'] = "",
		['intro'] = "",
		['star'] = 1,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "MoneyConfig") .. tostring(key)) end})
return t