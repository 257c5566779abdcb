local t={
		['1'] = {
		['id'] = 1,
		['baseMonsterId'] = 5001,
		['targetMonsterId'] = 5004,
		['order'] = 1,
		['buffid'] = 2100001,
		['name'] = "同心",
	};
		['2'] = {
		['id'] = 2,
		['baseMonsterId'] = 5001,
		['targetMonsterId'] = 6002,
		['order'] = 2,
		['buffid'] = 2100002,
		['name'] = "并肩",
	};
		['3'] = {
		['id'] = 3,
		['baseMonsterId'] = 5002,
		['targetMonsterId'] = 5005,
		['order'] = 1,
		['buffid'] = 2100003,
		['name'] = "同心",
	};
		['4'] = {
		['id'] = 4,
		['baseMonsterId'] = 5002,
		['targetMonsterId'] = 6003,
		['order'] = 2,
		['buffid'] = 2100004,
		['name'] = "并肩",
	};
		['5'] = {
		['id'] = 5,
		['baseMonsterId'] = 5003,
		['targetMonsterId'] = 6001,
		['order'] = 1,
		['buffid'] = 2100005,
		['name'] = "同心",
	};
		['6'] = {
		['id'] = 6,
		['baseMonsterId'] = 5003,
		['targetMonsterId'] = 7001,
		['order'] = 2,
		['buffid'] = 2100006,
		['name'] = "并肩",
	};
		['7'] = {
		['id'] = 7,
		['baseMonsterId'] = 5004,
		['targetMonsterId'] = 6002,
		['order'] = 1,
		['buffid'] = 2100007,
		['name'] = "同心",
	};
		['8'] = {
		['id'] = 8,
		['baseMonsterId'] = 5004,
		['targetMonsterId'] = 7002,
		['order'] = 2,
		['buffid'] = 2100008,
		['name'] = "并肩",
	};
		['9'] = {
		['id'] = 9,
		['baseMonsterId'] = 5005,
		['targetMonsterId'] = 6003,
		['order'] = 1,
		['buffid'] = 2100009,
		['name'] = "同心",
	};
		['10'] = {
		['id'] = 10,
		['baseMonsterId'] = 5005,
		['targetMonsterId'] = 3001,
		['order'] = 2,
		['buffid'] = 2100010,
		['name'] = "并肩",
	};
		['11'] = {
		['id'] = 11,
		['baseMonsterId'] = 6001,
		['targetMonsterId'] = 7001,
		['order'] = 1,
		['buffid'] = 2100011,
		['name'] = "同心",
	};
		['12'] = {
		['id'] = 12,
		['baseMonsterId'] = 6001,
		['targetMonsterId'] = 3002,
		['order'] = 2,
		['buffid'] = 2100012,
		['name'] = "并肩",
	};
		['13'] = {
		['id'] = 13,
		['baseMonsterId'] = 6002,
		['targetMonsterId'] = 7002,
		['order'] = 1,
		['buffid'] = 2100013,
		['name'] = "同心",
	};
		['14'] = {
		['id'] = 14,
		['baseMonsterId'] = 6002,
		['targetMonsterId'] = 4001,
		['order'] = 2,
		['buffid'] = 2100014,
		['name'] = "并肩",
	};
		['15'] = {
		['id'] = 15,
		['baseMonsterId'] = 6003,
		['targetMonsterId'] = 3001,
		['order'] = 1,
		['buffid'] = 2100015,
		['name'] = "同心",
	};
		['16'] = {
		['id'] = 16,
		['baseMonsterId'] = 6003,
		['targetMonsterId'] = 4002,
		['order'] = 2,
		['buffid'] = 2100016,
		['name'] = "并肩",
	};
		['17'] = {
		['id'] = 17,
		['baseMonsterId'] = 7001,
		['targetMonsterId'] = 3002,
		['order'] = 1,
		['buffid'] = 2100017,
		['name'] = "同心",
	};
		['18'] = {
		['id'] = 18,
		['baseMonsterId'] = 7001,
		['targetMonsterId'] = 4003,
		['order'] = 2,
		['buffid'] = 2100018,
		['name'] = "并肩",
	};
		['19'] = {
		['id'] = 19,
		['baseMonsterId'] = 7002,
		['targetMonsterId'] = 4001,
		['order'] = 1,
		['buffid'] = 2100019,
		['name'] = "同心",
	};
		['20'] = {
		['id'] = 20,
		['baseMonsterId'] = 7002,
		['targetMonsterId'] = 4004,
		['order'] = 2,
		['buffid'] = 2100020,
		['name'] = "并肩",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "MonsterMatchConfig") .. tostring(key)) end})
return t