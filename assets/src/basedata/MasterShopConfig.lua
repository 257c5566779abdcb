local t={
		['1'] = {
		['id'] = 1,
		['groupId'] = 1,
		['order'] = 1,
		['goods'] = "2&1002&1",
		['discount'] = 5,
		['rankMin'] = 1,
		['rankMax'] = 1,
	};
		['2'] = {
		['id'] = 2,
		['groupId'] = 1,
		['order'] = 2,
		['goods'] = "2&1003&1",
		['discount'] = 5,
		['rankMin'] = 1,
		['rankMax'] = 1,
	};
		['3'] = {
		['id'] = 3,
		['groupId'] = 1,
		['order'] = 3,
		['goods'] = "2&1004&1",
		['discount'] = 5,
		['rankMin'] = 1,
		['rankMax'] = 1,
	};
		['4'] = {
		['id'] = 4,
		['groupId'] = 1,
		['order'] = 4,
		['goods'] = "2&1008&1",
		['discount'] = 5,
		['rankMin'] = 1,
		['rankMax'] = 1,
	};
		['5'] = {
		['id'] = 5,
		['groupId'] = 1,
		['order'] = 5,
		['goods'] = "2&1009&1",
		['discount'] = 5,
		['rankMin'] = 1,
		['rankMax'] = 1,
	};
		['6'] = {
		['id'] = 6,
		['groupId'] = 1,
		['order'] = 6,
		['goods'] = "2&1012&1",
		['discount'] = 5,
		['rankMin'] = 1,
		['rankMax'] = 1,
	};
		['7'] = {
		['id'] = 7,
		['groupId'] = 1,
		['order'] = 7,
		['goods'] = "2&1201&1",
		['discount'] = 5,
		['rankMin'] = 1,
		['rankMax'] = 1,
	};
		['8'] = {
		['id'] = 8,
		['groupId'] = 1,
		['order'] = 8,
		['goods'] = "2&1204&1",
		['discount'] = 5,
		['rankMin'] = 1,
		['rankMax'] = 1,
	};
		['9'] = {
		['id'] = 9,
		['groupId'] = 2,
		['order'] = 1,
		['goods'] = "2&1002&1",
		['discount'] = 6,
		['rankMin'] = 2,
		['rankMax'] = 2,
	};
		['10'] = {
		['id'] = 10,
		['groupId'] = 2,
		['order'] = 2,
		['goods'] = "2&1003&1",
		['discount'] = 6,
		['rankMin'] = 2,
		['rankMax'] = 2,
	};
		['11'] = {
		['id'] = 11,
		['groupId'] = 2,
		['order'] = 3,
		['goods'] = "2&1004&1",
		['discount'] = 6,
		['rankMin'] = 2,
		['rankMax'] = 2,
	};
		['12'] = {
		['id'] = 12,
		['groupId'] = 2,
		['order'] = 4,
		['goods'] = "2&1008&1",
		['discount'] = 6,
		['rankMin'] = 2,
		['rankMax'] = 2,
	};
		['13'] = {
		['id'] = 13,
		['groupId'] = 2,
		['order'] = 5,
		['goods'] = "2&1009&1",
		['discount'] = 6,
		['rankMin'] = 2,
		['rankMax'] = 2,
	};
		['14'] = {
		['id'] = 14,
		['groupId'] = 2,
		['order'] = 6,
		['goods'] = "2&1012&1",
		['discount'] = 6,
		['rankMin'] = 2,
		['rankMax'] = 2,
	};
		['15'] = {
		['id'] = 15,
		['groupId'] = 2,
		['order'] = 7,
		['goods'] = "2&1201&1",
		['discount'] = 6,
		['rankMin'] = 2,
		['rankMax'] = 2,
	};
		['16'] = {
		['id'] = 16,
		['groupId'] = 2,
		['order'] = 8,
		['goods'] = "2&1204&1",
		['discount'] = 6,
		['rankMin'] = 2,
		['rankMax'] = 2,
	};
		['17'] = {
		['id'] = 17,
		['groupId'] = 3,
		['order'] = 1,
		['goods'] = "2&1002&1",
		['discount'] = 7,
		['rankMin'] = 3,
		['rankMax'] = 4,
	};
		['18'] = {
		['id'] = 18,
		['groupId'] = 3,
		['order'] = 2,
		['goods'] = "2&1003&1",
		['discount'] = 7,
		['rankMin'] = 3,
		['rankMax'] = 4,
	};
		['19'] = {
		['id'] = 19,
		['groupId'] = 3,
		['order'] = 3,
		['goods'] = "2&1004&1",
		['discount'] = 7,
		['rankMin'] = 3,
		['rankMax'] = 4,
	};
		['20'] = {
		['id'] = 20,
		['groupId'] = 3,
		['order'] = 4,
		['goods'] = "2&1008&1",
		['discount'] = 7,
		['rankMin'] = 3,
		['rankMax'] = 4,
	};
		['21'] = {
		['id'] = 21,
		['groupId'] = 3,
		['order'] = 5,
		['goods'] = "2&1009&1",
		['discount'] = 7,
		['rankMin'] = 3,
		['rankMax'] = 4,
	};
		['22'] = {
		['id'] = 22,
		['groupId'] = 3,
		['order'] = 6,
		['goods'] = "2&1012&1",
		['discount'] = 7,
		['rankMin'] = 3,
		['rankMax'] = 4,
	};
		['23'] = {
		['id'] = 23,
		['groupId'] = 3,
		['order'] = 7,
		['goods'] = "2&1201&1",
		['discount'] = 7,
		['rankMin'] = 3,
		['rankMax'] = 4,
	};
		['24'] = {
		['id'] = 24,
		['groupId'] = 3,
		['order'] = 8,
		['goods'] = "2&1204&1",
		['discount'] = 7,
		['rankMin'] = 3,
		['rankMax'] = 4,
	};
		['25'] = {
		['id'] = 25,
		['groupId'] = 4,
		['order'] = 1,
		['goods'] = "2&1002&1",
		['discount'] = 8,
		['rankMin'] = 5,
		['rankMax'] = 8,
	};
		['26'] = {
		['id'] = 26,
		['groupId'] = 4,
		['order'] = 2,
		['goods'] = "2&1003&1",
		['discount'] = 8,
		['rankMin'] = 5,
		['rankMax'] = 8,
	};
		['27'] = {
		['id'] = 27,
		['groupId'] = 4,
		['order'] = 3,
		['goods'] = "2&1004&1",
		['discount'] = 8,
		['rankMin'] = 5,
		['rankMax'] = 8,
	};
		['28'] = {
		['id'] = 28,
		['groupId'] = 4,
		['order'] = 4,
		['goods'] = "2&1008&1",
		['discount'] = 8,
		['rankMin'] = 5,
		['rankMax'] = 8,
	};
		['29'] = {
		['id'] = 29,
		['groupId'] = 4,
		['order'] = 5,
		['goods'] = "2&1009&1",
		['discount'] = 8,
		['rankMin'] = 5,
		['rankMax'] = 8,
	};
		['30'] = {
		['id'] = 30,
		['groupId'] = 4,
		['order'] = 6,
		['goods'] = "2&1012&1",
		['discount'] = 8,
		['rankMin'] = 5,
		['rankMax'] = 8,
	};
		['31'] = {
		['id'] = 31,
		['groupId'] = 4,
		['order'] = 7,
		['goods'] = "2&1201&1",
		['discount'] = 8,
		['rankMin'] = 5,
		['rankMax'] = 8,
	};
		['32'] = {
		['id'] = 32,
		['groupId'] = 4,
		['order'] = 8,
		['goods'] = "2&1204&1",
		['discount'] = 8,
		['rankMin'] = 5,
		['rankMax'] = 8,
	};
		['33'] = {
		['id'] = 33,
		['groupId'] = 5,
		['order'] = 1,
		['goods'] = "2&1002&1",
		['discount'] = 9,
		['rankMin'] = 9,
		['rankMax'] = 999999,
	};
		['34'] = {
		['id'] = 34,
		['groupId'] = 5,
		['order'] = 2,
		['goods'] = "2&1003&1",
		['discount'] = 9,
		['rankMin'] = 9,
		['rankMax'] = 999999,
	};
		['35'] = {
		['id'] = 35,
		['groupId'] = 5,
		['order'] = 3,
		['goods'] = "2&1004&1",
		['discount'] = 9,
		['rankMin'] = 9,
		['rankMax'] = 999999,
	};
		['36'] = {
		['id'] = 36,
		['groupId'] = 5,
		['order'] = 4,
		['goods'] = "2&1008&1",
		['discount'] = 9,
		['rankMin'] = 9,
		['rankMax'] = 999999,
	};
		['37'] = {
		['id'] = 37,
		['groupId'] = 5,
		['order'] = 5,
		['goods'] = "2&1009&1",
		['discount'] = 9,
		['rankMin'] = 9,
		['rankMax'] = 999999,
	};
		['38'] = {
		['id'] = 38,
		['groupId'] = 5,
		['order'] = 6,
		['goods'] = "2&1012&1",
		['discount'] = 9,
		['rankMin'] = 9,
		['rankMax'] = 999999,
	};
		['39'] = {
		['id'] = 39,
		['groupId'] = 5,
		['order'] = 7,
		['goods'] = "2&1201&1",
		['discount'] = 9,
		['rankMin'] = 9,
		['rankMax'] = 999999,
	};
		['40'] = {
		['id'] = 40,
		['groupId'] = 5,
		['order'] = 8,
		['goods'] = "2&1204&1",
		['discount'] = 9,
		['rankMin'] = 9,
		['rankMax'] = 999999,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "MasterShopConfig") .. tostring(key)) end})
return t