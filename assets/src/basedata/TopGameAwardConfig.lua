local t={
		['1'] = {
		['id'] = 1,
		['rankMin'] = 1,
		['rankMax'] = 1,
		['award'] = "1&1&500;1&3&1000;2&1008&5",
	};
		['2'] = {
		['id'] = 2,
		['rankMin'] = 2,
		['rankMax'] = 2,
		['award'] = "1&1&250;1&3&500;2&1008&4",
	};
		['3'] = {
		['id'] = 3,
		['rankMin'] = 3,
		['rankMax'] = 4,
		['award'] = "1&1&166;1&3&333;2&1008&3",
	};
		['4'] = {
		['id'] = 4,
		['rankMin'] = 5,
		['rankMax'] = 8,
		['award'] = "1&1&125;1&3&250;2&1008&2",
	};
		['5'] = {
		['id'] = 5,
		['rankMin'] = 9,
		['rankMax'] = 999999,
		['award'] = "1&1&100;1&3&200;2&1008&1",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "TopGameAwardConfig") .. tostring(key)) end})
return t