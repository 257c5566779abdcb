local t={
		['1'] = {
		['id'] = 1,
		['star'] = 5,
		['stage'] = 1,
		['reincarnation'] = 0,
		['costItem'] = "2&1201&5",
	};
		['2'] = {
		['id'] = 2,
		['star'] = 5,
		['stage'] = 2,
		['reincarnation'] = 0,
		['costItem'] = "2&1201&10",
	};
		['3'] = {
		['id'] = 3,
		['star'] = 5,
		['stage'] = 3,
		['reincarnation'] = 0,
		['costItem'] = "2&1201&15;2&1204&6",
	};
		['4'] = {
		['id'] = 4,
		['star'] = 6,
		['stage'] = 1,
		['reincarnation'] = 0,
		['costItem'] = "2&1202&5",
	};
		['5'] = {
		['id'] = 5,
		['star'] = 6,
		['stage'] = 2,
		['reincarnation'] = 0,
		['costItem'] = "2&1202&10",
	};
		['6'] = {
		['id'] = 6,
		['star'] = 6,
		['stage'] = 3,
		['reincarnation'] = 0,
		['costItem'] = "2&1202&15;2&1204&6",
	};
		['7'] = {
		['id'] = 7,
		['star'] = 7,
		['stage'] = 1,
		['reincarnation'] = 0,
		['costItem'] = "2&1203&5",
	};
		['8'] = {
		['id'] = 8,
		['star'] = 7,
		['stage'] = 2,
		['reincarnation'] = 0,
		['costItem'] = "2&1203&10",
	};
		['9'] = {
		['id'] = 9,
		['star'] = 7,
		['stage'] = 3,
		['reincarnation'] = 0,
		['costItem'] = "2&1203&15;2&1204&6",
	};
		['10'] = {
		['id'] = 10,
		['star'] = 7,
		['stage'] = 1,
		['reincarnation'] = 1,
		['costItem'] = "2&1203&5;2&1204&2",
	};
		['11'] = {
		['id'] = 11,
		['star'] = 7,
		['stage'] = 2,
		['reincarnation'] = 1,
		['costItem'] = "2&1203&10;2&1204&4",
	};
		['12'] = {
		['id'] = 12,
		['star'] = 7,
		['stage'] = 3,
		['reincarnation'] = 1,
		['costItem'] = "2&1203&15;2&1204&6",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "BreakCostConfig") .. tostring(key)) end})
return t