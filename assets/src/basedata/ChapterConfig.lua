local t={
		['1001'] = {
		['id'] = 1001,
		['type'] = 1,
		['chapterIndex'] = 1,
		['name'] = "第1章 溪流之畔",
		['background'] = "resource/bg/map/bg_map2.png",
		['commonStr'] = "100101;100102;100103;100104;100105;100106;100107;100108;100109;100110",
		['commonFullStarAwardId'] = "1&1&50;1&2&5000;2&1002&2",
		['nextChapterId'] = 1002,
	};
		['1002'] = {
		['id'] = 1002,
		['type'] = 1,
		['chapterIndex'] = 2,
		['name'] = "第2章 废弃矿洞",
		['background'] = "resource/bg/map/bg_map3.png",
		['commonStr'] = "100201;100202;100203;100204;100205;100206;100207;100208;100209;100210",
		['commonFullStarAwardId'] = "1&1&100;1&2&10000;2&1002&4",
		['nextChapterId'] = 1003,
	};
		['1003'] = {
		['id'] = 1003,
		['type'] = 1,
		['chapterIndex'] = 3,
		['name'] = "第3章 魔王城堡",
		['background'] = "resource/bg/map/bg_map1.png",
		['commonStr'] = "100301;100302;100303;100304;100305;100306;100307;100308;100309;100310",
		['commonFullStarAwardId'] = "1&1&150;1&2&15000;2&1002&6",
		['nextChapterId'] = 1004,
	};
		['1004'] = {
		['id'] = 1004,
		['type'] = 1,
		['chapterIndex'] = 4,
		['name'] = "第4章 山贼营地",
		['background'] = "resource/bg/map/bg_map2.png",
		['commonStr'] = "100401;100402;100403;100404;100405;100406;100407;100408;100409;100410",
		['commonFullStarAwardId'] = "1&1&200;1&2&20000;2&1002&8",
		['nextChapterId'] = 1005,
	};
		['1005'] = {
		['id'] = 1005,
		['type'] = 1,
		['chapterIndex'] = 5,
		['name'] = "第5章 迷雾沼泽",
		['background'] = "resource/bg/map/bg_map3.png",
		['commonStr'] = "100501;100502;100503;100504;100505;100506;100507;100508;100509;100510",
		['commonFullStarAwardId'] = "1&1&250;1&2&25000;2&1002&10",
		['nextChapterId'] = 0,
	};
		['2001'] = {
		['id'] = 2001,
		['type'] = 2,
		['chapterIndex'] = 1,
		['name'] = "第1章 溪流之畔",
		['background'] = "resource/bg/map/bg_map2.png",
		['commonStr'] = "200101;200102;200103;200104;200105",
		['commonFullStarAwardId'] = "1&1&100;1&2&5000;2&1002&2",
		['nextChapterId'] = 2002,
	};
		['2002'] = {
		['id'] = 2002,
		['type'] = 2,
		['chapterIndex'] = 2,
		['name'] = "第2章 废弃矿洞",
		['background'] = "resource/bg/map/bg_map3.png",
		['commonStr'] = "200201;200202;200203;200204;200205",
		['commonFullStarAwardId'] = "1&1&200;1&2&10000;2&1002&4",
		['nextChapterId'] = 2003,
	};
		['2003'] = {
		['id'] = 2003,
		['type'] = 2,
		['chapterIndex'] = 3,
		['name'] = "第3章 魔王城堡",
		['background'] = "resource/bg/map/bg_map1.png",
		['commonStr'] = "200301;200302;200303;200304;200305",
		['commonFullStarAwardId'] = "1&1&300;1&2&15000;2&1002&6",
		['nextChapterId'] = 0,
	};
		['3001'] = {
		['id'] = 3001,
		['type'] = 3,
		['chapterIndex'] = 1,
		['name'] = "第1章 溪流之畔",
		['background'] = "resource/bg/map/bg_map2.png",
		['commonStr'] = "300101;300102;300103;300104;300105",
		['commonFullStarAwardId'] = "1&1&150;1&2&5000;2&1002&2",
		['nextChapterId'] = 3002,
	};
		['3002'] = {
		['id'] = 3002,
		['type'] = 3,
		['chapterIndex'] = 2,
		['name'] = "第2章 废弃矿洞",
		['background'] = "resource/bg/map/bg_map3.png",
		['commonStr'] = "300201;300202;300203;300204;300205",
		['commonFullStarAwardId'] = "1&1&300;1&2&10000;2&1002&4",
		['nextChapterId'] = 0,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "ChapterConfig") .. tostring(key)) end})
return t