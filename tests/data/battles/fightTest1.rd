{
  "fightType": 3,
  "attList": [
    {
      "index": 1,
      "monsterStageConfigId": 30011,
      "hp": 1000,
      "maxHp": 1000,
      "anger": 0,
      "id": 3001,
      "type": 1,
      "skill": 610011,
      "bigSkill": 610012
    }
  ],
  "defList": [
    {
      "index": 1,
      "monsterStageConfigId": 30012,
      "hp": 1000,
      "maxHp": 1000,
      "anger": 0,
      "id": 3001,
      "type": 1,
      "skill": 610011,
      "bigSkill": 610012
    }
  ],
  "warRecordList": [
    {
      "type": 0,
      "round": 1,
      "attacker": true,
      "index": 1,
      "skillId": 610011,
      "dead": false,
      "hp": 1000,
      "nextHp": 1000,
      "maxHp": 1000,
      "anger": 0,
      "nextAnger": 2,
      "buffList": [],
      "nextBuffList": [],
      "targetList": [
        {
          "index": 1,
          "friend": false,
          "preHp": 1000,
          "descHp": 100,
          "addHp": 0,
          "state": 4,
          "deaded": false,
          "crited": false,
          "dodgeed": false,
          "buffList": [],
          "nextBuffList": []
        }
      ],
      "content": "",
      "id": 0
    },
    {
      "type": 0,
      "round": 1,
      "attacker": false,
      "index": 1,
      "skillId": 610021,
      "dead": false,
      "hp": 1000,
      "nextHp": 1000,
      "maxHp": 1000,
      "anger": 0,
      "nextAnger": 2,
      "buffList": [],
      "nextBuffList": [],
      "targetList": [
        {
          "index": 1,
          "friend": false,
          "preHp": 1000,
          "descHp": 100,
          "addHp": 0,
          "state": 4,
          "deaded": false,
          "crited": false,
          "dodgeed": false,
          "buffList": [],
          "nextBuffList": []
        }
      ],
      "content": "",
      "id": 0
    },
    {
      "type": 0,
      "round": 2,
      "attacker": true,
      "index": 1,
      "skillId": 610011,
      "dead": false,
      "hp": 1000,
      "nextHp": 1000,
      "maxHp": 1000,
      "anger": 0,
      "nextAnger": 2,
      "buffList": [],
      "nextBuffList": [],
      "targetList": [
        {
          "index": 1,
          "friend": false,
          "preHp": 900,
          "descHp": 100,
          "addHp": 0,
          "state": 4,
          "deaded": false,
          "crited": false,
          "dodgeed": false,
          "buffList": [],
          "nextBuffList": []
        }
      ],
      "content": "",
      "id": 0
    },
    {
      "type": 0,
      "round": 2,
      "attacker": false,
      "index": 1,
      "skillId": 610021,
      "dead": false,
      "hp": 1000,
      "nextHp": 1000,
      "maxHp": 1000,
      "anger": 0,
      "nextAnger": 2,
      "buffList": [],
      "nextBuffList": [],
      "targetList": [
        {
          "index": 1,
          "friend": false,
          "preHp": 900,
          "descHp": 100,
          "addHp": 0,
          "state": 4,
          "deaded": false,
          "crited": false,
          "dodgeed": false,
          "buffList": [],
          "nextBuffList": []
        }
      ],
      "content": "",
      "id": 0
    },
    {
      "type": 0,
      "round": 3,
      "attacker": true,
      "index": 1,
      "skillId": 610011,
      "dead": false,
      "hp": 1000,
      "nextHp": 1000,
      "maxHp": 1000,
      "anger": 0,
      "nextAnger": 2,
      "buffList": [],
      "nextBuffList": [],
      "targetList": [
        {
          "index": 1,
          "friend": false,
          "preHp": 800,
          "descHp": 100,
          "addHp": 0,
          "state": 4,
          "deaded": false,
          "crited": false,
          "dodgeed": false,
          "buffList": [],
          "nextBuffList": []
        }
      ],
      "content": "",
      "id": 0
    },
    {
      "type": 0,
      "round": 3,
      "attacker": false,
      "index": 1,
      "skillId": 610021,
      "dead": false,
      "hp": 1000,
      "nextHp": 1000,
      "maxHp": 1000,
      "anger": 0,
      "nextAnger": 2,
      "buffList": [],
      "nextBuffList": [],
      "targetList": [
        {
          "index": 1,
          "friend": false,
          "preHp": 800,
          "descHp": 100,
          "addHp": 0,
          "state": 4,
          "deaded": false,
          "crited": false,
          "dodgeed": false,
          "buffList": [],
          "nextBuffList": []
        }
      ],
      "content": "",
      "id": 0
    }
  ],
  "ret_result": 1,
  "ret_star": 3,
  "arena_badge": 20,
  "arena_exp": 100,
  "arena_beforeIndex": 120,
  "arena_index": 98,
  "arena_baseGoods": [
    {
      "type": 1,
      "baseId": 2,
      "count": 800
    }
  ],
  "arena_goodList": [
    {
      "type": 1,
      "baseId": 3,
      "count": 5
    },
    {
      "type": 1,
      "baseId": 1,
      "count": 10
    }
  ],
  "arena_atkRoleId": 501,
  "arena_atkIndex": 98
}
