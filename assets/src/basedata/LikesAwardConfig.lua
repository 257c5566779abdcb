local t={
		['1'] = {
		['id'] = 1,
		['name'] = "普通",
		['cost'] = 0,
		['awardCoin'] = 1000,
		['award'] = "",
	};
		['2'] = {
		['id'] = 2,
		['name'] = "中级",
		['cost'] = 50,
		['awardCoin'] = 5000,
		['award'] = "2&1002&4;2&1003&2;2&1008&1",
	};
		['3'] = {
		['id'] = 3,
		['name'] = "高级",
		['cost'] = 200,
		['awardCoin'] = 20000,
		['award'] = "2&1002&6;2&1003&3;2&1008&2",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "LikesAwardConfig") .. tostring(key)) end})
return t