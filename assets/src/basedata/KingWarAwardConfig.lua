local t={
		['1'] = {
		['id'] = 1,
		['rankMin'] = 1,
		['rankMax'] = 1,
		['award'] = "1&1&1000;1&2&500000;2&1009&5",
	};
		['2'] = {
		['id'] = 2,
		['rankMin'] = 2,
		['rankMax'] = 2,
		['award'] = "1&1&500;1&2&250000;2&1009&4",
	};
		['3'] = {
		['id'] = 3,
		['rankMin'] = 3,
		['rankMax'] = 4,
		['award'] = "1&1&333;1&2&166666;2&1009&3",
	};
		['4'] = {
		['id'] = 4,
		['rankMin'] = 5,
		['rankMax'] = 8,
		['award'] = "1&1&250;1&2&125000;2&1009&2",
	};
		['5'] = {
		['id'] = 5,
		['rankMin'] = 9,
		['rankMax'] = 16,
		['award'] = "1&1&200;1&2&100000;2&1009&1",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "KingWarAwardConfig") .. tostring(key)) end})
return t