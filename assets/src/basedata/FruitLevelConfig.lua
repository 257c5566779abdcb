local t={
		['1001'] = {
		['id'] = 1001,
		['type'] = 1,
		['level'] = 1,
		['num'] = 1,
		['fruitId'] = 1001,
	};
		['1002'] = {
		['id'] = 1002,
		['type'] = 1,
		['level'] = 2,
		['num'] = 2,
		['fruitId'] = 1002,
	};
		['1003'] = {
		['id'] = 1003,
		['type'] = 1,
		['level'] = 3,
		['num'] = 3,
		['fruitId'] = 1003,
	};
		['1004'] = {
		['id'] = 1004,
		['type'] = 1,
		['level'] = 4,
		['num'] = 4,
		['fruitId'] = 1004,
	};
		['1005'] = {
		['id'] = 1005,
		['type'] = 1,
		['level'] = 5,
		['num'] = 5,
		['fruitId'] = 1005,
	};
		['1006'] = {
		['id'] = 1006,
		['type'] = 1,
		['level'] = 6,
		['num'] = 6,
		['fruitId'] = 1006,
	};
		['1007'] = {
		['id'] = 1007,
		['type'] = 1,
		['level'] = 7,
		['num'] = 7,
		['fruitId'] = 1007,
	};
		['1008'] = {
		['id'] = 1008,
		['type'] = 1,
		['level'] = 8,
		['num'] = 7,
		['fruitId'] = 1008,
	};
		['1009'] = {
		['id'] = 1009,
		['type'] = 1,
		['level'] = 9,
		['num'] = 7,
		['fruitId'] = 1009,
	};
		['1010'] = {
		['id'] = 1010,
		['type'] = 1,
		['level'] = 10,
		['num'] = 7,
		['fruitId'] = 1010,
	};
		['1011'] = {
		['id'] = 1011,
		['type'] = 1,
		['level'] = 11,
		['num'] = 7,
		['fruitId'] = 1011,
	};
		['1012'] = {
		['id'] = 1012,
		['type'] = 1,
		['level'] = 12,
		['num'] = 7,
		['fruitId'] = 1012,
	};
		['1013'] = {
		['id'] = 1013,
		['type'] = 1,
		['level'] = 13,
		['num'] = 7,
		['fruitId'] = 1013,
	};
		['1014'] = {
		['id'] = 1014,
		['type'] = 1,
		['level'] = 14,
		['num'] = 7,
		['fruitId'] = 1014,
	};
		['1015'] = {
		['id'] = 1015,
		['type'] = 1,
		['level'] = 15,
		['num'] = 7,
		['fruitId'] = 1015,
	};
		['2001'] = {
		['id'] = 2001,
		['type'] = 2,
		['level'] = 1,
		['num'] = 1,
		['fruitId'] = 2001,
	};
		['2002'] = {
		['id'] = 2002,
		['type'] = 2,
		['level'] = 2,
		['num'] = 2,
		['fruitId'] = 2002,
	};
		['2003'] = {
		['id'] = 2003,
		['type'] = 2,
		['level'] = 3,
		['num'] = 3,
		['fruitId'] = 2003,
	};
		['2004'] = {
		['id'] = 2004,
		['type'] = 2,
		['level'] = 4,
		['num'] = 4,
		['fruitId'] = 2004,
	};
		['2005'] = {
		['id'] = 2005,
		['type'] = 2,
		['level'] = 5,
		['num'] = 5,
		['fruitId'] = 2005,
	};
		['2006'] = {
		['id'] = 2006,
		['type'] = 2,
		['level'] = 6,
		['num'] = 6,
		['fruitId'] = 2006,
	};
		['2007'] = {
		['id'] = 2007,
		['type'] = 2,
		['level'] = 7,
		['num'] = 7,
		['fruitId'] = 2007,
	};
		['2008'] = {
		['id'] = 2008,
		['type'] = 2,
		['level'] = 8,
		['num'] = 7,
		['fruitId'] = 2008,
	};
		['2009'] = {
		['id'] = 2009,
		['type'] = 2,
		['level'] = 9,
		['num'] = 7,
		['fruitId'] = 2009,
	};
		['2010'] = {
		['id'] = 2010,
		['type'] = 2,
		['level'] = 10,
		['num'] = 7,
		['fruitId'] = 2010,
	};
		['2011'] = {
		['id'] = 2011,
		['type'] = 2,
		['level'] = 11,
		['num'] = 7,
		['fruitId'] = 2011,
	};
		['2012'] = {
		['id'] = 2012,
		['type'] = 2,
		['level'] = 12,
		['num'] = 7,
		['fruitId'] = 2012,
	};
		['2013'] = {
		['id'] = 2013,
		['type'] = 2,
		['level'] = 13,
		['num'] = 7,
		['fruitId'] = 2013,
	};
		['2014'] = {
		['id'] = 2014,
		['type'] = 2,
		['level'] = 14,
		['num'] = 7,
		['fruitId'] = 2014,
	};
		['2015'] = {
		['id'] = 2015,
		['type'] = 2,
		['level'] = 15,
		['num'] = 7,
		['fruitId'] = 2015,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "FruitLevelConfig") .. tostring(key)) end})
return t