local t={
		['1'] = {
		['id'] = 1,
		['type'] = 1,
		['plaryerNum'] = 8,
		['wager1'] = 10000,
		['wager2'] = 50000,
		['wager3'] = 100000,
	};
		['2'] = {
		['id'] = 2,
		['type'] = 1,
		['plaryerNum'] = 4,
		['wager1'] = 10000,
		['wager2'] = 50000,
		['wager3'] = 200000,
	};
		['3'] = {
		['id'] = 3,
		['type'] = 1,
		['plaryerNum'] = 2,
		['wager1'] = 10000,
		['wager2'] = 50000,
		['wager3'] = 200000,
	};
		['4'] = {
		['id'] = 4,
		['type'] = 2,
		['plaryerNum'] = 16,
		['wager1'] = 30000,
		['wager2'] = 60000,
		['wager3'] = 150000,
	};
		['5'] = {
		['id'] = 5,
		['type'] = 2,
		['plaryerNum'] = 8,
		['wager1'] = 70000,
		['wager2'] = 120000,
		['wager3'] = 250000,
	};
		['6'] = {
		['id'] = 6,
		['type'] = 2,
		['plaryerNum'] = 4,
		['wager1'] = 140000,
		['wager2'] = 240000,
		['wager3'] = 500000,
	};
		['7'] = {
		['id'] = 7,
		['type'] = 2,
		['plaryerNum'] = 2,
		['wager1'] = 300000,
		['wager2'] = 500000,
		['wager3'] = 1000000,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "WagerConfig") .. tostring(key)) end})
return t