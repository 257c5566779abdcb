local t={
		['1001'] = {
		['id'] = 1001,
		['type'] = 1,
		['path'] = "sound/main.mp3",
		['window'] = "MAIN_VIEW",
		['button'] = "",
	};
		['1002'] = {
		['id'] = 1002,
		['type'] = 1,
		['path'] = "sound/login.mp3",
		['window'] = "LOGIN_VIEW",
		['button'] = "",
	};
		['1004'] = {
		['id'] = 1004,
		['type'] = 1,
		['path'] = "sound/fight.mp3",
		['window'] = "FIGHT_VIEW",
		['button'] = "",
	};
		['1005'] = {
		['id'] = 1005,
		['type'] = 1,
		['path'] = "sound/main.mp3",
		['window'] = "FORMATION_VIEW",
		['button'] = "",
	};
		['1006'] = {
		['id'] = 1006,
		['type'] = 1,
		['path'] = "sound/choose.mp3",
		['window'] = "FIGHT_STAGE",
		['button'] = "",
	};
		['1007'] = {
		['id'] = 1007,
		['type'] = 1,
		['path'] = "sound/choose.mp3",
		['window'] = "FIGHT_PASS_SELECT",
		['button'] = "",
	};
		['1008'] = {
		['id'] = 1008,
		['type'] = 1,
		['path'] = "sound/choose.mp3",
		['window'] = "SLAYER_VIEW",
		['button'] = "",
	};
		['1009'] = {
		['id'] = 1009,
		['type'] = 1,
		['path'] = "sound/choose.mp3",
		['window'] = "VENTUREMAIN_VIEW",
		['button'] = "",
	};
		['1010'] = {
		['id'] = 1010,
		['type'] = 1,
		['path'] = "sound/main.mp3",
		['window'] = "ACTUPLIST_VIEW",
		['button'] = "",
	};
		['1011'] = {
		['id'] = 1011,
		['type'] = 1,
		['path'] = "sound/battlescene2.mp3",
		['window'] = "ARENA_VIEW",
		['button'] = "",
	};
		['1012'] = {
		['id'] = 1012,
		['type'] = 1,
		['path'] = "sound/battlescene2.mp3",
		['window'] = "TRAIN_MAIN",
		['button'] = "",
	};
		['1013'] = {
		['id'] = 1013,
		['type'] = 1,
		['path'] = "sound/battlescene2.mp3",
		['window'] = "ULTIMAFIGHT_VIEW",
		['button'] = "",
	};
		['1014'] = {
		['id'] = 1014,
		['type'] = 1,
		['path'] = "sound/battlescene2.mp3",
		['window'] = "WORLDBOSSMAIN_VIEW",
		['button'] = "",
	};
		['1015'] = {
		['id'] = 1015,
		['type'] = 1,
		['path'] = "sound/battlescene1.mp3",
		['window'] = "WORKMAIN_VIEW",
		['button'] = "",
	};
		['1016'] = {
		['id'] = 1016,
		['type'] = 1,
		['path'] = "sound/battlescene1.mp3",
		['window'] = "ENDLESS_MAIN",
		['button'] = "",
	};
		['1017'] = {
		['id'] = 1017,
		['type'] = 1,
		['path'] = "sound/battlescene1.mp3",
		['window'] = "TREASUREHUNT_VIEW",
		['button'] = "",
	};
		['1018'] = {
		['id'] = 1018,
		['type'] = 1,
		['path'] = "sound/battlescene2.mp3",
		['window'] = "CROSSSERVER_VIEW",
		['button'] = "",
	};
		['2101'] = {
		['id'] = 2101,
		['type'] = 2,
		['path'] = "sound/cast-fire.mp3",
		['window'] = "",
		['button'] = "",
	};
		['2102'] = {
		['id'] = 2102,
		['type'] = 2,
		['path'] = "sound/cast-water.mp3",
		['window'] = "",
		['button'] = "",
	};
		['2103'] = {
		['id'] = 2103,
		['type'] = 2,
		['path'] = "sound/cast-ice.mp3",
		['window'] = "",
		['button'] = "",
	};
		['2104'] = {
		['id'] = 2104,
		['type'] = 2,
		['path'] = "sound/cast-electric.mp3",
		['window'] = "",
		['button'] = "",
	};
		['2105'] = {
		['id'] = 2105,
		['type'] = 2,
		['path'] = "sound/cast-poison.mp3",
		['window'] = "",
		['button'] = "",
	};
		['2106'] = {
		['id'] = 2106,
		['type'] = 2,
		['path'] = "sound/cast-dark.mp3",
		['window'] = "",
		['button'] = "",
	};
		['2107'] = {
		['id'] = 2107,
		['type'] = 2,
		['path'] = "sound/cast-light.mp3",
		['window'] = "",
		['button'] = "",
	};
		['2108'] = {
		['id'] = 2108,
		['type'] = 2,
		['path'] = "sound/cast-cure.mp3",
		['window'] = "",
		['button'] = "",
	};
		['2201'] = {
		['id'] = 2201,
		['type'] = 2,
		['path'] = "sound/hit-fire.mp3",
		['window'] = "",
		['button'] = "",
	};
		['2202'] = {
		['id'] = 2202,
		['type'] = 2,
		['path'] = "sound/hit-water.mp3",
		['window'] = "",
		['button'] = "",
	};
		['2203'] = {
		['id'] = 2203,
		['type'] = 2,
		['path'] = "sound/hit-ice.mp3",
		['window'] = "",
		['button'] = "",
	};
		['2204'] = {
		['id'] = 2204,
		['type'] = 2,
		['path'] = "sound/hit-electric.mp3",
		['window'] = "",
		['button'] = "",
	};
		['2205'] = {
		['id'] = 2205,
		['type'] = 2,
		['path'] = "sound/hit-poison.mp3",
		['window'] = "",
		['button'] = "",
	};
		['2206'] = {
		['id'] = 2206,
		['type'] = 2,
		['path'] = "sound/hit-dark.mp3",
		['window'] = "",
		['button'] = "",
	};
		['2207'] = {
		['id'] = 2207,
		['type'] = 2,
		['path'] = "sound/hit-light.mp3",
		['window'] = "",
		['button'] = "",
	};
		['2208'] = {
		['id'] = 2208,
		['type'] = 2,
		['path'] = "sound/hit-cure.mp3",
		['window'] = "",
		['button'] = "",
	};
		['2209'] = {
		['id'] = 2209,
		['type'] = 2,
		['path'] = "sound/hit-lightning.mp3",
		['window'] = "",
		['button'] = "",
	};
		['2210'] = {
		['id'] = 2210,
		['type'] = 2,
		['path'] = "sound/hit-phy1.mp3",
		['window'] = "",
		['button'] = "",
	};
		['2211'] = {
		['id'] = 2211,
		['type'] = 2,
		['path'] = "sound/hit-phy2.mp3",
		['window'] = "",
		['button'] = "",
	};
		['3001'] = {
		['id'] = 3001,
		['type'] = 2,
		['path'] = "sound/click.mp3",
		['window'] = "",
		['button'] = "",
	};
		['3002'] = {
		['id'] = 3002,
		['type'] = 2,
		['path'] = "sound/clickfail.mp3",
		['window'] = "",
		['button'] = "",
	};
		['3003'] = {
		['id'] = 3003,
		['type'] = 2,
		['path'] = "sound/cut1.mp3",
		['window'] = "",
		['button'] = "",
	};
		['3004'] = {
		['id'] = 3004,
		['type'] = 2,
		['path'] = "sound/cut2.mp3",
		['window'] = "",
		['button'] = "",
	};
		['3005'] = {
		['id'] = 3005,
		['type'] = 2,
		['path'] = "sound/warstart.mp3",
		['window'] = "",
		['button'] = "",
	};
		['3006'] = {
		['id'] = 3006,
		['type'] = 2,
		['path'] = "sound/victory.mp3",
		['window'] = "",
		['button'] = "",
	};
		['3007'] = {
		['id'] = 3007,
		['type'] = 2,
		['path'] = "sound/fail.mp3",
		['window'] = "",
		['button'] = "",
	};
		['3008'] = {
		['id'] = 3008,
		['type'] = 2,
		['path'] = "sound/hechengzb.mp3",
		['window'] = "",
		['button'] = "",
	};
		['3009'] = {
		['id'] = 3009,
		['type'] = 2,
		['path'] = "sound/hechengzb.mp3",
		['window'] = "",
		['button'] = "",
	};
		['3010'] = {
		['id'] = 3010,
		['type'] = 2,
		['path'] = "sound/taskcompleted.mp3",
		['window'] = "",
		['button'] = "",
	};
		['3011'] = {
		['id'] = 3011,
		['type'] = 2,
		['path'] = "sound/lvlup.mp3",
		['window'] = "",
		['button'] = "",
	};
		['3012'] = {
		['id'] = 3012,
		['type'] = 2,
		['path'] = "sound/getitem.mp3",
		['window'] = "",
		['button'] = "",
	};
		['3013'] = {
		['id'] = 3013,
		['type'] = 2,
		['path'] = "sound/xunbao.mp3",
		['window'] = "",
		['button'] = "",
	};
		['3014'] = {
		['id'] = 3014,
		['type'] = 2,
		['path'] = "sound/xunbao.mp3",
		['window'] = "",
		['button'] = "",
	};
		['3015'] = {
		['id'] = 3015,
		['type'] = 2,
		['path'] = "sound/xunbao.mp3",
		['window'] = "",
		['button'] = "",
	};
		['3016'] = {
		['id'] = 3016,
		['type'] = 2,
		['path'] = "sound/getgold.mp3",
		['window'] = "",
		['button'] = "",
	};
		['3017'] = {
		['id'] = 3017,
		['type'] = 2,
		['path'] = "sound/equip.mp3",
		['window'] = "",
		['button'] = "",
	};
		['3018'] = {
		['id'] = 3018,
		['type'] = 2,
		['path'] = "sound/equip.mp3",
		['window'] = "",
		['button'] = "",
	};
		['3019'] = {
		['id'] = 3019,
		['type'] = 2,
		['path'] = "sound/equip.mp3",
		['window'] = "",
		['button'] = "",
	};
		['3020'] = {
		['id'] = 3020,
		['type'] = 2,
		['path'] = "sound/monsterup.mp3",
		['window'] = "",
		['button'] = "",
	};
		['3021'] = {
		['id'] = 3021,
		['type'] = 2,
		['path'] = "sound/monsterup.mp3",
		['window'] = "",
		['button'] = "",
	};
		['3022'] = {
		['id'] = 3022,
		['type'] = 2,
		['path'] = "sound/getgold.mp3",
		['window'] = "",
		['button'] = "",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "SoundConfig") .. tostring(key)) end})
return t