local t={
		['2600911'] = {
		['id'] = 2600911,
		['keyValues'] = "",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['2600101'] = {
		['id'] = 2600101,
		['keyValues'] = "301:0.05",
		['effectsId'] = 4001,
		['text'] = "#buff_zhongdu.png",
		['showNum'] = 1,
	};
		['2600102'] = {
		['id'] = 2600102,
		['keyValues'] = "302:0.05",
		['effectsId'] = 4002,
		['text'] = "#buff_zhuoshao.png",
		['showNum'] = 1,
	};
		['2600103'] = {
		['id'] = 2600103,
		['keyValues'] = "501:1",
		['effectsId'] = 4003,
		['text'] = "#buff_xuanyun.png",
		['showNum'] = 0,
	};
		['2600104'] = {
		['id'] = 2600104,
		['keyValues'] = "204:0.1",
		['effectsId'] = 0,
		['text'] = "#buff_gongji.png",
		['showNum'] = 0,
	};
		['2100001'] = {
		['id'] = 2100001,
		['keyValues'] = "204:0.10;205:0.10",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['2100002'] = {
		['id'] = 2100002,
		['keyValues'] = "204:0.15;205:0.15",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['2100003'] = {
		['id'] = 2100003,
		['keyValues'] = "204:0.10;205:0.10",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['2100004'] = {
		['id'] = 2100004,
		['keyValues'] = "204:0.15;205:0.15",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['2100005'] = {
		['id'] = 2100005,
		['keyValues'] = "204:0.10;205:0.10",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['2100006'] = {
		['id'] = 2100006,
		['keyValues'] = "204:0.15;205:0.15",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['2100007'] = {
		['id'] = 2100007,
		['keyValues'] = "204:0.10;205:0.10",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['2100008'] = {
		['id'] = 2100008,
		['keyValues'] = "204:0.15;205:0.15",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['2100009'] = {
		['id'] = 2100009,
		['keyValues'] = "204:0.10;205:0.10",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['2100010'] = {
		['id'] = 2100010,
		['keyValues'] = "204:0.15;205:0.15",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['2100011'] = {
		['id'] = 2100011,
		['keyValues'] = "204:0.10;205:0.10",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['2100012'] = {
		['id'] = 2100012,
		['keyValues'] = "204:0.15;205:0.15",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['2100013'] = {
		['id'] = 2100013,
		['keyValues'] = "204:0.10;205:0.10",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['2100014'] = {
		['id'] = 2100014,
		['keyValues'] = "204:0.15;205:0.15",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['2100015'] = {
		['id'] = 2100015,
		['keyValues'] = "204:0.10;205:0.10",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['2100016'] = {
		['id'] = 2100016,
		['keyValues'] = "204:0.15;205:0.15",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['2100017'] = {
		['id'] = 2100017,
		['keyValues'] = "204:0.10;205:0.10",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['2100018'] = {
		['id'] = 2100018,
		['keyValues'] = "204:0.15;205:0.15",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['2100019'] = {
		['id'] = 2100019,
		['keyValues'] = "204:0.10;205:0.10",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['2100020'] = {
		['id'] = 2100020,
		['keyValues'] = "204:0.15;205:0.15",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1030102'] = {
		['id'] = 1030102,
		['keyValues'] = "104:120;205:0.05",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1030202'] = {
		['id'] = 1030202,
		['keyValues'] = "104:120;205:0.05",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1030302'] = {
		['id'] = 1030302,
		['keyValues'] = "104:120;205:0.05",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1030304'] = {
		['id'] = 1030304,
		['keyValues'] = "104:240;205:0.07",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1030402'] = {
		['id'] = 1030402,
		['keyValues'] = "104:120;205:0.05",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1030404'] = {
		['id'] = 1030404,
		['keyValues'] = "104:240;205:0.07",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1040102'] = {
		['id'] = 1040102,
		['keyValues'] = "104:160;205:0.06",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1040202'] = {
		['id'] = 1040202,
		['keyValues'] = "104:160;205:0.06",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1040302'] = {
		['id'] = 1040302,
		['keyValues'] = "104:160;205:0.06",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1040304'] = {
		['id'] = 1040304,
		['keyValues'] = "104:320;205:0.08",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1040402'] = {
		['id'] = 1040402,
		['keyValues'] = "104:160;205:0.06",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1040404'] = {
		['id'] = 1040404,
		['keyValues'] = "104:320;205:0.08",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1050102'] = {
		['id'] = 1050102,
		['keyValues'] = "104:200;205:0.07",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1050202'] = {
		['id'] = 1050202,
		['keyValues'] = "104:200;205:0.07",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1050302'] = {
		['id'] = 1050302,
		['keyValues'] = "104:200;205:0.07",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1050304'] = {
		['id'] = 1050304,
		['keyValues'] = "104:400;205:0.09",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1050402'] = {
		['id'] = 1050402,
		['keyValues'] = "104:200;205:0.07",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1050404'] = {
		['id'] = 1050404,
		['keyValues'] = "104:400;205:0.09",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1060102'] = {
		['id'] = 1060102,
		['keyValues'] = "104:240;205:0.08",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1060104'] = {
		['id'] = 1060104,
		['keyValues'] = "104:480;205:0.10",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1060106'] = {
		['id'] = 1060106,
		['keyValues'] = "104:720;205:0.12",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1060202'] = {
		['id'] = 1060202,
		['keyValues'] = "104:240;205:0.08",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1060204'] = {
		['id'] = 1060204,
		['keyValues'] = "104:480;205:0.10",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1060206'] = {
		['id'] = 1060206,
		['keyValues'] = "104:720;205:0.12",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1060302'] = {
		['id'] = 1060302,
		['keyValues'] = "104:240;205:0.08",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1060304'] = {
		['id'] = 1060304,
		['keyValues'] = "104:480;205:0.10",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1060306'] = {
		['id'] = 1060306,
		['keyValues'] = "104:720;205:0.12",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1070102'] = {
		['id'] = 1070102,
		['keyValues'] = "104:280;205:0.09",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1070104'] = {
		['id'] = 1070104,
		['keyValues'] = "104:560;205:0.11",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1070106'] = {
		['id'] = 1070106,
		['keyValues'] = "104:840;205:0.13",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1070202'] = {
		['id'] = 1070202,
		['keyValues'] = "104:280;205:0.09",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1070204'] = {
		['id'] = 1070204,
		['keyValues'] = "104:560;205:0.11",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1070206'] = {
		['id'] = 1070206,
		['keyValues'] = "104:840;205:0.13",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1070302'] = {
		['id'] = 1070302,
		['keyValues'] = "104:280;205:0.09",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1070304'] = {
		['id'] = 1070304,
		['keyValues'] = "104:560;205:0.11",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
		['1070306'] = {
		['id'] = 1070306,
		['keyValues'] = "104:840;205:0.13",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "BuffConfig") .. tostring(key)) end})
return t