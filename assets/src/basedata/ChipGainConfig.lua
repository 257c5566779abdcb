local t={
		['1'] = {
		['id'] = 1,
		['name'] = "化石能源",
		['costSoul'] = 200,
		['gotoRandomId'] = 1221,
		['awardRandomId'] = 1231,
	};
		['2'] = {
		['id'] = 2,
		['name'] = "以太能源",
		['costSoul'] = 400,
		['gotoRandomId'] = 1222,
		['awardRandomId'] = 1232,
	};
		['3'] = {
		['id'] = 3,
		['name'] = "时空能源",
		['costSoul'] = 600,
		['gotoRandomId'] = 1223,
		['awardRandomId'] = 1233,
	};
		['4'] = {
		['id'] = 4,
		['name'] = "银河能源",
		['costSoul'] = 800,
		['gotoRandomId'] = 1224,
		['awardRandomId'] = 1234,
	};
		['5'] = {
		['id'] = 5,
		['name'] = "宇宙能源",
		['costSoul'] = 1000,
		['gotoRandomId'] = 1225,
		['awardRandomId'] = 1235,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "ChipGainConfig") .. tostring(key)) end})
return t