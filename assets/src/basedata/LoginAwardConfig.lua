local t={
		['1'] = {
		['id'] = 1,
		['days'] = 1,
		['award'] = "1&2&6000;2&1003&1;1&1&20",
		['nextId'] = 2,
		['doubleAwardVipLevel'] = 3,
	};
		['2'] = {
		['id'] = 2,
		['days'] = 2,
		['award'] = "1&2&7000;2&1002&1;1&1&20",
		['nextId'] = 3,
		['doubleAwardVipLevel'] = 4,
	};
		['3'] = {
		['id'] = 3,
		['days'] = 3,
		['award'] = "1&2&8000;2&1003&1;1&1&20",
		['nextId'] = 4,
		['doubleAwardVipLevel'] = 2,
	};
		['4'] = {
		['id'] = 4,
		['days'] = 4,
		['award'] = "1&2&9000;2&1002&1;1&1&20",
		['nextId'] = 5,
		['doubleAwardVipLevel'] = 3,
	};
		['5'] = {
		['id'] = 5,
		['days'] = 5,
		['award'] = "1&2&10000;2&1003&1;1&1&20",
		['nextId'] = 6,
		['doubleAwardVipLevel'] = 4,
	};
		['6'] = {
		['id'] = 6,
		['days'] = 6,
		['award'] = "1&2&11000;2&1002&1;1&1&20",
		['nextId'] = 7,
		['doubleAwardVipLevel'] = 2,
	};
		['7'] = {
		['id'] = 7,
		['days'] = 7,
		['award'] = "1&2&12000;2&1003&1;1&1&100",
		['nextId'] = 8,
		['doubleAwardVipLevel'] = 3,
	};
		['8'] = {
		['id'] = 8,
		['days'] = 8,
		['award'] = "1&2&13000;2&1002&1;1&1&20",
		['nextId'] = 9,
		['doubleAwardVipLevel'] = 4,
	};
		['9'] = {
		['id'] = 9,
		['days'] = 9,
		['award'] = "1&2&14000;2&1003&1;1&1&20",
		['nextId'] = 10,
		['doubleAwardVipLevel'] = 2,
	};
		['10'] = {
		['id'] = 10,
		['days'] = 10,
		['award'] = "1&2&15000;2&1002&2;1&1&20",
		['nextId'] = 11,
		['doubleAwardVipLevel'] = 3,
	};
		['11'] = {
		['id'] = 11,
		['days'] = 11,
		['award'] = "1&2&16000;2&1003&2;1&1&20",
		['nextId'] = 12,
		['doubleAwardVipLevel'] = 4,
	};
		['12'] = {
		['id'] = 12,
		['days'] = 12,
		['award'] = "1&2&17000;2&1002&2;1&1&20",
		['nextId'] = 13,
		['doubleAwardVipLevel'] = 2,
	};
		['13'] = {
		['id'] = 13,
		['days'] = 13,
		['award'] = "1&2&18000;2&1003&2;1&1&20",
		['nextId'] = 14,
		['doubleAwardVipLevel'] = 3,
	};
		['14'] = {
		['id'] = 14,
		['days'] = 14,
		['award'] = "1&2&19000;2&1002&2;1&1&100",
		['nextId'] = 15,
		['doubleAwardVipLevel'] = 4,
	};
		['15'] = {
		['id'] = 15,
		['days'] = 15,
		['award'] = "1&2&20000;2&1003&2;1&1&20",
		['nextId'] = 16,
		['doubleAwardVipLevel'] = 2,
	};
		['16'] = {
		['id'] = 16,
		['days'] = 16,
		['award'] = "1&2&21000;2&1002&2;1&1&20",
		['nextId'] = 17,
		['doubleAwardVipLevel'] = 3,
	};
		['17'] = {
		['id'] = 17,
		['days'] = 17,
		['award'] = "1&2&22000;2&1003&2;1&1&20",
		['nextId'] = 18,
		['doubleAwardVipLevel'] = 4,
	};
		['18'] = {
		['id'] = 18,
		['days'] = 18,
		['award'] = "1&2&23000;2&1002&2;1&1&20",
		['nextId'] = 19,
		['doubleAwardVipLevel'] = 2,
	};
		['19'] = {
		['id'] = 19,
		['days'] = 19,
		['award'] = "1&2&24000;2&1003&2;1&1&20",
		['nextId'] = 20,
		['doubleAwardVipLevel'] = 3,
	};
		['20'] = {
		['id'] = 20,
		['days'] = 20,
		['award'] = "1&2&25000;2&1002&3;1&1&20",
		['nextId'] = 21,
		['doubleAwardVipLevel'] = 4,
	};
		['21'] = {
		['id'] = 21,
		['days'] = 21,
		['award'] = "1&2&26000;2&1003&3;1&1&100",
		['nextId'] = 22,
		['doubleAwardVipLevel'] = 2,
	};
		['22'] = {
		['id'] = 22,
		['days'] = 22,
		['award'] = "1&2&27000;2&1002&3;1&1&20",
		['nextId'] = 23,
		['doubleAwardVipLevel'] = 3,
	};
		['23'] = {
		['id'] = 23,
		['days'] = 23,
		['award'] = "1&2&28000;2&1003&3;1&1&20",
		['nextId'] = 24,
		['doubleAwardVipLevel'] = 4,
	};
		['24'] = {
		['id'] = 24,
		['days'] = 24,
		['award'] = "1&2&29000;2&1002&3;1&1&20",
		['nextId'] = 25,
		['doubleAwardVipLevel'] = 2,
	};
		['25'] = {
		['id'] = 25,
		['days'] = 25,
		['award'] = "1&2&30000;2&1003&3;1&1&20",
		['nextId'] = 26,
		['doubleAwardVipLevel'] = 3,
	};
		['26'] = {
		['id'] = 26,
		['days'] = 26,
		['award'] = "1&2&31000;2&1002&3;1&1&20",
		['nextId'] = 27,
		['doubleAwardVipLevel'] = 4,
	};
		['27'] = {
		['id'] = 27,
		['days'] = 27,
		['award'] = "1&2&32000;2&1003&3;1&1&20",
		['nextId'] = 28,
		['doubleAwardVipLevel'] = 2,
	};
		['28'] = {
		['id'] = 28,
		['days'] = 28,
		['award'] = "1&2&33000;2&1002&3;1&1&100",
		['nextId'] = 29,
		['doubleAwardVipLevel'] = 3,
	};
		['29'] = {
		['id'] = 29,
		['days'] = 29,
		['award'] = "1&2&34000;2&1003&3;1&1&20",
		['nextId'] = 30,
		['doubleAwardVipLevel'] = 4,
	};
		['30'] = {
		['id'] = 30,
		['days'] = 30,
		['award'] = "1&2&35000;2&1002&4;1&1&20",
		['nextId'] = 31,
		['doubleAwardVipLevel'] = 2,
	};
		['31'] = {
		['id'] = 31,
		['days'] = 31,
		['award'] = "1&2&36000;2&1003&4;1&1&20",
		['nextId'] = 32,
		['doubleAwardVipLevel'] = 3,
	};
		['32'] = {
		['id'] = 32,
		['days'] = 32,
		['award'] = "1&2&37000;2&1002&4;1&1&20",
		['nextId'] = 33,
		['doubleAwardVipLevel'] = 4,
	};
		['33'] = {
		['id'] = 33,
		['days'] = 33,
		['award'] = "1&2&38000;2&1003&4;1&1&20",
		['nextId'] = 34,
		['doubleAwardVipLevel'] = 2,
	};
		['34'] = {
		['id'] = 34,
		['days'] = 34,
		['award'] = "1&2&39000;2&1002&4;1&1&20",
		['nextId'] = 35,
		['doubleAwardVipLevel'] = 3,
	};
		['35'] = {
		['id'] = 35,
		['days'] = 35,
		['award'] = "1&2&40000;2&1003&4;1&1&100",
		['nextId'] = 36,
		['doubleAwardVipLevel'] = 4,
	};
		['36'] = {
		['id'] = 36,
		['days'] = 36,
		['award'] = "1&2&41000;2&1002&4;1&1&20",
		['nextId'] = 37,
		['doubleAwardVipLevel'] = 2,
	};
		['37'] = {
		['id'] = 37,
		['days'] = 37,
		['award'] = "1&2&42000;2&1003&4;1&1&20",
		['nextId'] = 8,
		['doubleAwardVipLevel'] = 3,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "LoginAwardConfig") .. tostring(key)) end})
return t