local t={
		['1'] = {
		['id'] = 1,
		['groupId'] = 301,
		['num'] = 2,
		['buffStr'] = "1030102",
	};
		['2'] = {
		['id'] = 2,
		['groupId'] = 302,
		['num'] = 2,
		['buffStr'] = "1030202",
	};
		['3'] = {
		['id'] = 3,
		['groupId'] = 303,
		['num'] = 2,
		['buffStr'] = "1030302",
	};
		['4'] = {
		['id'] = 4,
		['groupId'] = 303,
		['num'] = 4,
		['buffStr'] = "1030304",
	};
		['5'] = {
		['id'] = 5,
		['groupId'] = 304,
		['num'] = 2,
		['buffStr'] = "1030402",
	};
		['6'] = {
		['id'] = 6,
		['groupId'] = 304,
		['num'] = 4,
		['buffStr'] = "1030404",
	};
		['7'] = {
		['id'] = 7,
		['groupId'] = 401,
		['num'] = 2,
		['buffStr'] = "1040102",
	};
		['8'] = {
		['id'] = 8,
		['groupId'] = 402,
		['num'] = 2,
		['buffStr'] = "1040202",
	};
		['9'] = {
		['id'] = 9,
		['groupId'] = 403,
		['num'] = 2,
		['buffStr'] = "1040302",
	};
		['10'] = {
		['id'] = 10,
		['groupId'] = 403,
		['num'] = 4,
		['buffStr'] = "1040304",
	};
		['11'] = {
		['id'] = 11,
		['groupId'] = 404,
		['num'] = 2,
		['buffStr'] = "1040402",
	};
		['12'] = {
		['id'] = 12,
		['groupId'] = 404,
		['num'] = 4,
		['buffStr'] = "1040404",
	};
		['13'] = {
		['id'] = 13,
		['groupId'] = 501,
		['num'] = 2,
		['buffStr'] = "1050102",
	};
		['14'] = {
		['id'] = 14,
		['groupId'] = 502,
		['num'] = 2,
		['buffStr'] = "1050202",
	};
		['15'] = {
		['id'] = 15,
		['groupId'] = 503,
		['num'] = 2,
		['buffStr'] = "1050302",
	};
		['16'] = {
		['id'] = 16,
		['groupId'] = 503,
		['num'] = 4,
		['buffStr'] = "1050304",
	};
		['17'] = {
		['id'] = 17,
		['groupId'] = 504,
		['num'] = 2,
		['buffStr'] = "1050402",
	};
		['18'] = {
		['id'] = 18,
		['groupId'] = 504,
		['num'] = 4,
		['buffStr'] = "1050404",
	};
		['19'] = {
		['id'] = 19,
		['groupId'] = 601,
		['num'] = 2,
		['buffStr'] = "1060102",
	};
		['20'] = {
		['id'] = 20,
		['groupId'] = 601,
		['num'] = 4,
		['buffStr'] = "1060104",
	};
		['21'] = {
		['id'] = 21,
		['groupId'] = 601,
		['num'] = 6,
		['buffStr'] = "1060106",
	};
		['22'] = {
		['id'] = 22,
		['groupId'] = 602,
		['num'] = 2,
		['buffStr'] = "1060202",
	};
		['23'] = {
		['id'] = 23,
		['groupId'] = 602,
		['num'] = 4,
		['buffStr'] = "1060204",
	};
		['24'] = {
		['id'] = 24,
		['groupId'] = 602,
		['num'] = 6,
		['buffStr'] = "1060206",
	};
		['25'] = {
		['id'] = 25,
		['groupId'] = 603,
		['num'] = 2,
		['buffStr'] = "1060302",
	};
		['26'] = {
		['id'] = 26,
		['groupId'] = 603,
		['num'] = 4,
		['buffStr'] = "1060304",
	};
		['27'] = {
		['id'] = 27,
		['groupId'] = 603,
		['num'] = 6,
		['buffStr'] = "1060306",
	};
		['28'] = {
		['id'] = 28,
		['groupId'] = 701,
		['num'] = 2,
		['buffStr'] = "1070102",
	};
		['29'] = {
		['id'] = 29,
		['groupId'] = 701,
		['num'] = 4,
		['buffStr'] = "1070104",
	};
		['30'] = {
		['id'] = 30,
		['groupId'] = 701,
		['num'] = 6,
		['buffStr'] = "1070106",
	};
		['31'] = {
		['id'] = 31,
		['groupId'] = 702,
		['num'] = 2,
		['buffStr'] = "1070202",
	};
		['32'] = {
		['id'] = 32,
		['groupId'] = 702,
		['num'] = 4,
		['buffStr'] = "1070204",
	};
		['33'] = {
		['id'] = 33,
		['groupId'] = 702,
		['num'] = 6,
		['buffStr'] = "1070206",
	};
		['34'] = {
		['id'] = 34,
		['groupId'] = 703,
		['num'] = 2,
		['buffStr'] = "1070302",
	};
		['35'] = {
		['id'] = 35,
		['groupId'] = 703,
		['num'] = 4,
		['buffStr'] = "1070304",
	};
		['36'] = {
		['id'] = 36,
		['groupId'] = 703,
		['num'] = 6,
		['buffStr'] = "1070306",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "EquipGroupConfig") .. tostring(key)) end})
return t