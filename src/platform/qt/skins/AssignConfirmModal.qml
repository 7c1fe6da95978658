import "kit"

ManagerConfirmation {
    icon: "managers/chair"
    titleKey: "manager.confirmAssign.title"
    textKey: "manager.confirmAssign.text"
    confirmKey: "manager.assign"
    confirmColor: Theme.danger
}
