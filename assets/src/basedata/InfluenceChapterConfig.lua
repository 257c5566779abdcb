local t={
		['6001'] = {
		['id'] = 6001,
		['chapter'] = 1,
		['name'] = "公会副本第1章",
		['passStr'] = "600101;600102;600103;600104",
		['award'] = "1&10&200;1&2&20000;2&1008&1",
		['nextChapterId'] = 6002,
		['icon'] = "",
	};
		['6002'] = {
		['id'] = 6002,
		['chapter'] = 2,
		['name'] = "公会副本第2章",
		['passStr'] = "600201;600202;600203;600204",
		['award'] = "1&10&400;1&2&40000;2&1008&2",
		['nextChapterId'] = 6003,
		['icon'] = "",
	};
		['6003'] = {
		['id'] = 6003,
		['chapter'] = 3,
		['name'] = "公会副本第3章",
		['passStr'] = "600301;600302;600303;600304",
		['award'] = "1&10&600;1&2&60000;2&1008&3",
		['nextChapterId'] = 6004,
		['icon'] = "",
	};
		['6004'] = {
		['id'] = 6004,
		['chapter'] = 4,
		['name'] = "公会副本第4章",
		['passStr'] = "600401;600402;600403;600404",
		['award'] = "1&10&800;1&2&80000;2&1008&4",
		['nextChapterId'] = 6005,
		['icon'] = "",
	};
		['6005'] = {
		['id'] = 6005,
		['chapter'] = 5,
		['name'] = "公会副本第5章",
		['passStr'] = "600501;600502;600503;600504",
		['award'] = "1&10&1000;1&2&100000;2&1008&5",
		['nextChapterId'] = 6006,
		['icon'] = "",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "InfluenceChapterConfig") .. tostring(key)) end})
return t